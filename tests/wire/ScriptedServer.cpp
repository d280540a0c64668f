/*
 * Takes HTTP requests on a loopback port, records them and answers with prepared bytes. Data
 * collects per connection in `read` until a request is whole; the request is then stored and
 * `answer` sends the reply set for its route. A route without a reply is left hanging until the
 * test calls `answer` itself. Requests and sockets share one index, so a request's number also
 * finds its connection.
 */
#include "wire/ScriptedServer.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace qm {
namespace {

// "GET /a?b=1 HTTP/1.1" gives the route "GET /a" and the query "b=1". Splitting at LF leaves a CR
// on each line; the first line's stays on the unused version word, and `trimmed` takes it off the
// headers.
WireRequest parseHead(const QByteArray& head) {
    const QByteArrayList lines = head.split('\n');
    const QByteArrayList words = lines.first().split(' ');
    const QByteArrayList target = words.value(1).split('?');
    WireRequest request{.route = words.first() + ' ' + target.first(), .query = target.value(1)};
    for (const QByteArray& line : lines.sliced(1)) {
        const qsizetype colon = line.indexOf(':');
        request.headers.push_back({line.first(colon), line.sliced(colon + 1).trimmed()});
    }
    return request;
}

} // namespace

WireForm WireRequest::form() const {
    const auto decoded = [](QByteArray text) {
        // Plus signs turn into spaces before the percent codes are decoded, so that an encoded
        // plus survives: "a+b%2Bc" becomes "a b+c".
        return QByteArray::fromPercentEncoding(text.replace('+', ' '));
    };
    WireForm fields;
    for (const QByteArray& pair : body.split('&'))
        fields.insert(decoded(pair.split('=').first()), decoded(pair.split('=').value(1)));
    return fields;
}

WireReply WireReply::of(int status, const QByteArray& body, const QByteArray& headers) {
    return {"HTTP/1.1 " + QByteArray::number(status) + " Status\r\n" + headers +
            "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body};
}

WireReply WireReply::redirect(int status, const QString& location) {
    return of(status, {}, "Location: " + location.toUtf8() + "\r\n");
}

WireReply WireReply::partial(const QByteArray& start, bool hangs) {
    // Builds a whole reply and cuts off its last four bytes, so the length promises more than is
    // sent: "abc" goes out with Content-Length 7. Closing then means a cut body, hanging an
    // endless wait.
    return {.bytes = ok(start + "rest").bytes.chopped(4), .hangs = hangs};
}

std::vector<std::pair<const char*, WireReply>> WireReply::broken() {
    return {{"401", of(401, R"({"err":"not logged in"})")},
            {"500", of(500, "<h1>Broken</h1>")},
            {"truncated", partial(R"({"id":"7","url":"http://x.example/","user":{"uid":"7"}})", false)},
            {"huge", ok(R"({"id":"7","url":")" + QByteArray(3 << 20, 'x') + "\"}")},
            {"not JSON", ok("<h1>Log in to this network</h1>")},
            {"a list", ok("[1]")},
            {"wrong types", ok(R"({"exists":true,"id":{},"url":7,"user":"7"})")},
            {"not HTTP", {"\x16\x03 hello\r\n\r\n"}},
            {"dropped", {.cutsRequest = true}},
            {"never sent", silence()}};
}

ScriptedServer::ScriptedServer() : _listener(std::make_unique<QTcpServer>()) {
    // No port is given, so the system picks a free one, which `address` reads back.
    _listener->listen(QHostAddress::LocalHost);
    QObject::connect(_listener.get(), &QTcpServer::newConnection, [this] {
        // One signal can stand for several connections. Each gets its own `received`, so requests
        // that arrive in pieces do not mix.
        while (QTcpSocket* socket = _listener->nextPendingConnection())
            QObject::connect(socket, &QTcpSocket::readyRead,
                             [this, socket, received = QByteArray()]() mutable { read(*socket, received); });
    });
}

// Defined here because destroying the listener needs the full QTcpServer type, which the header
// only declares.
ScriptedServer::~ScriptedServer() = default;

QString ScriptedServer::address() const {
    return QString("http://127.0.0.1:%1").arg(_listener->serverPort());
}

QByteArrayList ScriptedServer::routes() const {
    QByteArrayList routes;
    for (const WireRequest& request : requests)
        routes.append(request.route);
    return routes;
}

void ScriptedServer::answer(size_t request, const WireReply& reply) {
    QTcpSocket& socket = *_sockets.at(request);
    // `abort` drops the connection at once, whereas `disconnectFromHost` first sends what has been
    // written.
    if (reply.cutsRequest)
        return socket.abort();
    socket.write(reply.bytes);
    if (!reply.hangs)
        socket.disconnectFromHost();
}

bool ScriptedServer::isOpen(size_t request) const {
    return _sockets.at(request)->state() == QAbstractSocket::ConnectedState;
}

void ScriptedServer::read(QTcpSocket& socket, QByteArray& received) {
    received += socket.readAll();
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    WireRequest request = parseHead(received.first(headEnd));
    const qsizetype bodyStart = headEnd + 4;
    const WireReply reply = replies.contains(request.route) ? replies[request.route] : WireReply::silence();
    // With the body starting at byte 54 and a length of 10, this waits for 64 bytes. Without a
    // length header the body counts as empty. A request to be cut does not wait for its body.
    if (!reply.cutsRequest &&
        received.size() < bodyStart + request.header("content-length").value_or("").toInt())
        return;

    // Emptying the buffer lets the next request on the same connection start afresh.
    request.body = std::exchange(received, {}).sliced(bodyStart);
    // Both lists grow before `answer`, which looks the socket up by the request's index.
    requests.push_back(std::move(request));
    _sockets.push_back(&socket);
    answer(requests.size() - 1, reply);
}

} // namespace qm
