/*
 * Asks one address again and again and reports when the verdict flips. A Monitor alternates
 * between a request and a timer, both held in _step, so cancelling that one handle ends whichever
 * is under way. The subscription that watch returns owns the monitor.
 */
#include "runtime/net/Reachability.h"

#include "runtime/Turn.h"
#include "runtime/net/Http.h"
#include "runtime/time/Clock.h"

namespace qm::Reachability {
namespace {

constexpr double PATIENCE_MS = 10'000;

class Monitor : public std::enable_shared_from_this<Monitor> {
public:
    Monitor(QString address, std::function<void(bool)> onChange)
        : _address(std::move(address)), _onChange(std::move(onChange)) {}

    void check() {
        // The status settles it, so the page itself is never waited for.
        _step = Http::send({.url = _address, .redirects = Redirects::None, .statusLimit = PATIENCE_MS},
                           {.onStatus = [this](const HttpReply& reply) { found(reply.status < 500); },
                            .onDone = [this](const HttpReply&) { found(false); }});
    }

    void stop() { _step.cancel(); }

private:
    void found(bool available) {
        Turn::keepAlive(shared_from_this());
        // An address that is not http or https can never answer, so it gets one verdict and no
        // further check.
        if (Http::isWebAddress(_address))
            _step = Clock::setTimeout(available ? RECHECK_MS : RETRY_MS, [this] { check(); });
        // _available starts empty, so the first verdict is reported even when it is false:
        // statuses 200, 200, 503 yield true, silence, false. The callback comes last because it
        // may cancel the watch.
        if (std::exchange(_available, available) != available)
            _onChange(available);
    }

    QString _address;
    std::function<void(bool)> _onChange;
    std::optional<bool> _available;
    /// The check under way, or the wait for the next.
    Subscription _step;
};

} // namespace

Subscription watch(const QString& address, std::function<void(bool available)> onChange) {
    const auto monitor = std::make_shared<Monitor>(address, std::move(onChange));
    monitor->check();
    return Subscription([monitor] { monitor->stop(); });
}

} // namespace qm::Reachability
