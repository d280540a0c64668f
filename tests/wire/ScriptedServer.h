// A loopback server that shows what is on the wire and answers with whatever bytes it is given.
#pragma once

#include "runtime/net/HttpMessage.h"

#include <QByteArrayList>
#include <QMap>

class QTcpServer;
class QTcpSocket;

namespace qm {

using WireForm = QMap<QString, QString>;

struct WireRequest {
    /// The method and the path as sent, without the query: "POST /session".
    QByteArray route;
    QByteArray query;
    HttpHeaders headers;
    QByteArray body;

    std::optional<QByteArray> header(const QByteArray& name) const { return findHeader(headers, name); }
    /// The decoded fields of the body.
    WireForm form() const;
};

struct WireReply {
    QByteArray bytes;
    /// The connection stays open after the bytes.
    bool hangs = false;
    /// The connection is cut as soon as the request's headers are in.
    bool cutsRequest = false;

    /// `headers` are whole lines, each with its CR LF.
    static WireReply of(int status, const QByteArray& body = {}, const QByteArray& headers = {});
    static WireReply ok(const QByteArray& body = "OK") { return of(200, body); }
    static WireReply redirect(int status, const QString& location);
    static WireReply silence() { return {.hangs = true}; }
    /// Status 200 and the start of a longer body.
    static WireReply partial(const QByteArray& start, bool hangs);

    /// Every way in which a reply that should be a small JSON object can go wrong, by name.
    static std::vector<std::pair<const char*, WireReply>> broken();
};

/// It runs on the test's own thread, so it does its work inside `ManualClock::pumpUntil`.
class ScriptedServer {
public:
    ScriptedServer();
    ~ScriptedServer();

    /// Without a trailing slash.
    QString address() const;

    /// By route. A request for any other waits for `answer`.
    std::map<QByteArray, WireReply> replies;
    std::vector<WireRequest> requests;

    QByteArrayList routes() const;
    void answer(size_t request, const WireReply& reply);
    /// Whether the client has yet to close that request's connection.
    bool isOpen(size_t request) const;

private:
    void read(QTcpSocket& socket, QByteArray& received);

    std::vector<QTcpSocket*> _sockets;
    std::unique_ptr<QTcpServer> _listener;
};

} // namespace qm
