/*
 * Forwards timers, frame handlers and dates to the one `Scheduler`, so a manual time set there
 * governs them all; `realNow` alone reads the steady clock.
 */
#include "runtime/time/Clock.h"

#include "runtime/time/Scheduler.h"

#include <chrono>

namespace qm::Clock {

double now() {
    return Scheduler::instance().now();
}

QDateTime date() {
    return Scheduler::instance().date();
}

Subscription setTimeout(double delay, std::function<void()> callback) {
    return Subscription(Scheduler::instance().schedule(delay, std::nullopt, std::move(callback)));
}

Subscription setInterval(double interval, std::function<void()> callback) {
    // Written so that NaN also becomes 1; `runDue` divides by the interval.
    interval = interval >= 1 ? interval : 1;
    return Subscription(Scheduler::instance().schedule(interval, interval, std::move(callback)));
}

Subscription onFrame(std::function<void()> callback) {
    return Scheduler::instance().onFrame(std::move(callback));
}

void callSoon(std::function<void()> callback) {
    Scheduler::instance().schedule(0, std::nullopt, std::move(callback));
}

double realNow() {
    using namespace std::chrono;
    static const auto start = steady_clock::now();
    // Counted from the first call, and the added 1 keeps even that one above 0.
    return 1 + duration<double, std::milli>(steady_clock::now() - start).count();
}

} // namespace qm::Clock
