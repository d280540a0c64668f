#include "LoopbackServer.h"

#include <stdexcept>

namespace qm::services {
namespace {

constexpr auto HOST = "127.0.0.1";

} // namespace

LoopbackServer::LoopbackServer() {
    // The library's default would let two servers share a port and split the requests between them.
    _http.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
}

LoopbackServer::~LoopbackServer() {
    if (!_thread.joinable())
        return;
    _http.stop();
    _thread.join();
}

void LoopbackServer::start(int port) {
    if (port == 0)
        _port = _http.bind_to_any_port(HOST);
    else if (_http.bind_to_port(HOST, port))
        _port = port;
    if (_port <= 0)
        throw std::runtime_error("cannot listen on port " + std::to_string(port));

    _thread = std::thread([this] { _http.listen_after_bind(); });
    // A server that is not running yet would miss the request to stop.
    while (!_http.is_running())
        std::this_thread::yield();
}

QString LoopbackServer::address() const {
    return QString("http://%1:%2").arg(HOST).arg(_port);
}

} // namespace qm::services
