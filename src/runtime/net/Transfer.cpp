/*
 * Runs one HTTP request on Qt's network classes, from opening the connection to the final report.
 * Qt's signals enter through listen, which opens a turn, keeps the transfer alive and restarts the
 * stall timer before it runs the matching step. headersArrived either follows a redirect on a new
 * connection or records the reply, and bodyArrived gathers the content. A normal end, a timeout
 * and an overlong body all lead to finish, which shuts everything down before it calls onDone.
 */
#include "runtime/net/Transfer.h"

#include "runtime/Turn.h"
#include "runtime/time/Clock.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>

namespace qm {
namespace {

constexpr int MAX_REDIRECTS = 10;
constexpr qint64 READ_BUFFER_BYTES = 1 << 20;

/// A request body that cannot be rewound. Given any other, Qt sends the request again by itself when the
/// connection drops, and the server may act on it twice.
class SendOnceBody : public QIODevice {
public:
    // Unbuffered, because readData takes its offset from pos(), which would lag behind if
    // QIODevice read ahead into a buffer of its own.
    explicit SendOnceBody(QByteArray bytes) : _bytes(std::move(bytes)) { open(ReadOnly | Unbuffered); }

    qint64 size() const override { return _bytes.size(); }
    bool reset() override { return false; }

protected:
    qint64 readData(char* target, qint64 room) override {
        const qint64 count = std::min(room, size() - pos());
        std::copy_n(_bytes.constData() + pos(), count, target);
        return count;
    }
    qint64 writeData(const char* /*source*/, qint64 /*count*/) override { return -1; }

private:
    QByteArray _bytes;
};

/// Ends what is under way, in silence, just before the application goes. Once it has gone, Qt's network
/// threads can no longer clean up after themselves.
QObject* networkOwner() {
    static QPointer<QObject> owner;
    // The pointer turns null when the owner is deleted, so a later application object would get a
    // new owner and a new exit routine.
    if (!owner) {
        owner = new QObject;
        qAddPostRoutine([] {
            // Replies are children of their managers, and those of the owner; findChildren
            // searches at every depth.
            for (const auto* connection : owner->findChildren<QNetworkReply*>())
                QObject::disconnect(connection, nullptr, connection, nullptr);
            delete owner.data();
        });
    }
    return owner;
}

const char* verb(HttpMethod method) {
    // Indexed by the enumerator, so the order must match HttpMethod: Put is 2 and gives "PUT".
    constexpr const char* VERBS[] = {"GET", "POST", "PUT", "DELETE"};
    return VERBS[static_cast<int>(method)];
}

QNetworkRequest networkRequest(const QUrl& url, const HttpHeaders& headers) {
    QNetworkRequest request(url);
    // Redirects are left to headersArrived, which applies the request's own policy.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setRawHeader("Connection", "close");
    // setRawHeader replaces an earlier value, so of two headers with the same name the last is
    // sent.
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    return request;
}

bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool sameOrigin(const QUrl& a, const QUrl& b) {
    const int usualPort = a.scheme() == "https" ? 443 : 80;
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port(usualPort) == b.port(usualPort);
}

/// Qt also counts a complete reply with an error status as an error; these are the real ones.
bool isTransferError(QNetworkReply::NetworkError error) {
    // Qt numbers connection and proxy errors below ContentAccessDenied. A 404 becomes
    // ContentNotFoundError, which lies above it, and so counts as a complete reply.
    return (error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied) ||
           error == QNetworkReply::ContentReSendError || error == QNetworkReply::ProtocolFailure ||
           error == QNetworkReply::UnknownContentError;
}

} // namespace

Subscription Transfer::start(HttpRequest request, HttpHandlers handlers) {
    const auto link = std::make_shared<Subscription::Link>();
    const auto transfer = std::make_shared<Transfer>(std::move(request), std::move(handlers), *link);
    // This closure is what owns the transfer. The transfer refers back to the link by plain
    // reference, since a shared pointer there would make a cycle and neither would ever be freed.
    link->unlink = [transfer] { transfer->stop(); };
    transfer->open();
    return Subscription(link);
}

// The status timer starts here and not in open, so one limit spans all redirects. The constructor
// cannot call shared_from_this yet; failAfter leaves that to the moment the timer fires.
Transfer::Transfer(HttpRequest request, HttpHandlers handlers, Subscription::Link& link)
    : _request(std::move(request)), _handlers(std::move(handlers)), _link(link), _url(_request.url),
      _statusTimer(failAfter(_request.statusLimit, "no reply came in time")) {}

void Transfer::open() {
    // For GET and DELETE the request's body is ignored.
    const bool hasBody = _request.method == HttpMethod::Post || _request.method == HttpMethod::Put;
    auto body = hasBody ? std::make_unique<SendOnceBody>(_request.body) : nullptr;
    // A shared manager would reuse connections. One that the server is closing fails the request, which
    // only sending it again could mend.
    auto* network = new QNetworkAccessManager(networkOwner());
    _connection =
        network->sendCustomRequest(networkRequest(_url, _request.headers), verb(_request.method), body.get());
    // Qt reads the device while it sends, so the device must live as long as the connection; as
    // its child it is deleted along with it.
    if (body)
        body.release()->setParent(_connection);
    // Once this much lies unread Qt stops taking more from the network, so a fast server cannot
    // fill the memory ahead of the length check in bodyArrived.
    _connection->setReadBufferSize(READ_BUFFER_BYTES);

    listen(&QNetworkReply::uploadProgress, &Transfer::sent);
    listen(&QNetworkReply::metaDataChanged, &Transfer::headersArrived);
    listen(&QNetworkReply::readyRead, &Transfer::bodyArrived);
    listen(&QNetworkReply::finished, &Transfer::ended);
    restartStallTimer();
}

void Transfer::stop() {
    _stallTimer.cancel();
    _statusTimer.cancel();
    close();
}

void Transfer::close() {
    if (!_connection)
        return;
    // Must come before abort, which emits finished at once and would otherwise run ended for a
    // transfer that is being dropped.
    QObject::disconnect(_connection, nullptr, _connection, nullptr);
    _connection->abort();
    // Deleted later, as this may run inside a signal of the manager's own reply. The reply and its
    // body device go with the manager.
    _connection->manager()->deleteLater();
    _connection.clear();
}

template <class Signal, class... Arguments>
void Transfer::listen(Signal signal, void (Transfer::*step)(Arguments...)) {
    // The connection is also the receiver, which is how the disconnect in close finds these
    // lambdas.
    QObject::connect(_connection, signal, _connection, [this, step](Arguments... arguments) {
        Turn::run([&] {
            // A handler may drop the subscription and with it the owner of this transfer while the
            // step is still running.
            Turn::keepAlive(shared_from_this());
            restartStallTimer();
            (this->*step)(arguments...);
        });
    });
}

Subscription Transfer::failAfter(std::optional<double> limit, const char* reason) {
    if (!limit)
        return {};
    return Clock::setTimeout(*limit, [this, reason] {
        Turn::keepAlive(shared_from_this());
        finish(reason);
    });
}

void Transfer::restartStallTimer() {
    _stallTimer = failAfter(_request.stallLimit, "the transfer stalled");
}

void Transfer::sent(qint64 bytes, qint64 total) {
    // Qt passes -1 for an unknown total; no progress is reported then, nor for an empty body.
    if (total > 0 && _handlers.onSendProgress)
        _handlers.onSendProgress({static_cast<double>(bytes), static_cast<double>(total)});
}

void Transfer::headersArrived() {
    const int status = _connection->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The signal can come before there is a status, and again after the reply was recorded;
    // neither may report a status.
    if (status == 0 || _reply.status != 0)
        return;
    if (isRedirect(status) && _connection->hasRawHeader("Location")) {
        const QUrl target = _url.resolved(QUrl::fromEncoded(_connection->rawHeader("Location")));
        // A followed redirect leaves _reply untouched and the status timer running. One that may
        // not be followed falls through and is recorded as the reply.
        if (mayFollow(target))
            return follow(target, status);
    }
    _statusTimer.cancel();
    _reply.status = status;
    for (const auto& [name, value] : _connection->rawHeaderPairs())
        _reply.headers.push_back({name, value});
    if (_handlers.onStatus)
        _handlers.onStatus(_reply);
}

void Transfer::bodyArrived() {
    // In pieces, because a compressed body is inflated as it is read.
    for (QByteArray piece; !(piece = _connection->read(READ_BUFFER_BYTES)).isEmpty();) {
        // The piece that would exceed the limit is not kept: with a limit of 10, 8 bytes held and
        // 3 more read, the transfer fails and the body stays at 8.
        if (_reply.body.size() + piece.size() > _request.maxReplyBytes)
            return finish(QString("the reply is longer than %1 bytes").arg(_request.maxReplyBytes));
        _reply.body += piece;
    }
    if (_connection && _handlers.onReceiveProgress) {
        const auto loaded = static_cast<double>(_reply.body.size());
        const double total = _connection->header(QNetworkRequest::ContentLengthHeader).toDouble();
        // A total below what has been loaded, from a missing length or one counted before
        // inflating, is passed on as 0: 900 loaded against 300 becomes {900, 0}.
        _handlers.onReceiveProgress({loaded, total >= loaded ? total : 0});
    }
}

void Transfer::ended() {
    // Bytes may still be waiting when the connection finishes, and they count towards the limit
    // too.
    if (_connection->bytesAvailable() > 0)
        bodyArrived();
    // Reading the rest may have failed the transfer, or its progress handler may have cancelled
    // it; going on would call onDone a second time or after the cancel.
    if (!_connection)
        return;
    // At a redirect Qt fails over a body that it cannot rewind, though it is not asked to follow.
    const bool complete =
        isRedirect(_reply.status) || (_reply.status != 0 && !isTransferError(_connection->error()));
    finish(complete ? std::nullopt : std::optional(_connection->errorString()));
}

bool Transfer::mayFollow(const QUrl& target) const {
    // After ten redirects the eleventh is handed over as the reply.
    if (_redirectCount == MAX_REDIRECTS || !Http::isWebAddress(target.toString(QUrl::FullyEncoded)))
        return false;
    if (_request.redirects == Redirects::Anywhere)
        return target.scheme() == "https" || _url.scheme() == "http";
    return _request.redirects == Redirects::SameOrigin && sameOrigin(_url, target);
}

void Transfer::follow(const QUrl& target, int status) {
    // A 303 turns any method into GET, a 301 or 302 just POST; 307 and 308 keep the method. A
    // request turned into GET also loses its body, because open sends none for it.
    if (status == 303 || (status <= 302 && _request.method == HttpMethod::Post))
        _request.method = HttpMethod::Get;
    _url = target;
    ++_redirectCount;
    close();
    open();
}

void Transfer::finish(std::optional<QString> transferError) {
    // Stopping first means that no signal or timer can end the transfer again. The handler comes
    // last, when the link is already inactive and the reply complete.
    stop();
    _link.active = false;
    _reply.transferError = std::move(transferError);
    if (_handlers.onDone)
        _handlers.onDone(_reply);
}

} // namespace qm
