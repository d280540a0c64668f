// Runs an HTTP server on 127.0.0.1, on a thread of its own.
#pragma once

#include <QString>

#include <httplib.h>

#include <thread>

namespace qm::services {

class LoopbackServer {
public:
    LoopbackServer();
    /// Waits for the handlers that are still running.
    ~LoopbackServer();

    /// Where the routes are registered, before `start`.
    httplib::Server& http() { return _http; }

    /// Port 0 picks a free one. Throws std::runtime_error when the port cannot be had.
    void start(int port);
    QString address() const;

private:
    httplib::Server _http;
    std::thread _thread;
    int _port = 0;
};

} // namespace qm::services
