// One request under way, through all its redirects. Internal to the HTTP client.
#pragma once

#include "runtime/net/Http.h"

#include <QNetworkReply>
#include <QPointer>
#include <QUrl>

namespace qm {

class Transfer : public std::enable_shared_from_this<Transfer> {
public:
    /// The handle owns the transfer. The request's address has been checked and its form encoded.
    static Subscription start(HttpRequest request, HttpHandlers handlers);

    Transfer(HttpRequest request, HttpHandlers handlers, Subscription::Link& link);

private:
    void open();
    void stop();
    void close();
    template <class Signal, class... Arguments>
    void listen(Signal signal, void (Transfer::*step)(Arguments...));
    Subscription failAfter(std::optional<double> limit, const char* reason);
    void restartStallTimer();

    void sent(qint64 bytes, qint64 total);
    void headersArrived();
    void bodyArrived();
    void ended();

    bool mayFollow(const QUrl& target) const;
    void follow(const QUrl& target, int status);
    void finish(std::optional<QString> transferError);

    HttpRequest _request;
    HttpHandlers _handlers;
    /// Owns this transfer, so it is there as long as the connection is open.
    Subscription::Link& _link;
    QUrl _url;
    int _redirectCount = 0;
    QPointer<QNetworkReply> _connection;
    HttpReply _reply;
    Subscription _stallTimer, _statusTimer;
};

} // namespace qm
