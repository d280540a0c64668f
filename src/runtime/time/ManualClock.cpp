#include "runtime/time/ManualClock.h"

#include "runtime/Turn.h"
#include "runtime/time/Clock.h"
#include "runtime/time/Scheduler.h"

#include <QCoreApplication>
#include <QTimer>

namespace qm {
namespace {

/// On a frame boundary, so that the first tick comes one whole frame later.
constexpr double START = 25 * Clock::FRAME_MS;

Scheduler& scheduler() {
    return Scheduler::instance();
}

Scheduler::ManualTime& manualTime() {
    return scheduler().manual.value(); // NOLINT(bugprone-unchecked-optional-access): set by the constructor
}

/// Moves to the next timer and runs it, unless there is none until `end`.
bool stepBefore(double end) {
    const auto due = scheduler().nextDue();
    if (!due || *due > end + 1e-6)
        return false;
    manualTime().now = std::max(manualTime().now, *due);
    scheduler().runDue();
    return true;
}

} // namespace

ManualClock::ManualClock() {
    scheduler().clear();
    scheduler().manual = {START, 0};
    setDate(QDateTime::currentDateTime());
}

ManualClock::~ManualClock() {
    Turn::run([] { scheduler().clear(); });
    scheduler().manual.reset();
}

void ManualClock::advance(double ms) {
    const double end = manualTime().now + ms;
    while (stepBefore(end)) {
    }
    manualTime().now = std::max(manualTime().now, end);
    // Ends the turn of whatever the caller did before.
    Turn::run([] {});
}

void ManualClock::frames(int count) {
    for (int frame = 0; frame < count; ++frame)
        advance(scheduler().nextFrame() - manualTime().now);
}

void ManualClock::stall(double ms) {
    manualTime().now += ms;
}

bool ManualClock::runUntil(const std::function<bool()>& done, double limit) {
    const double end = manualTime().now + limit;
    while (!done()) {
        if (!stepBefore(end)) {
            manualTime().now = std::max(manualTime().now, end);
            return done();
        }
    }
    return true;
}

bool ManualClock::pumpUntil(const std::function<bool()>& done, double realLimit) {
    const double end = Clock::realNow() + realLimit;
    // `done` may come true without any event, through another thread or process.
    QTimer poll;
    poll.start(5);
    while (advance(0), !done()) {
        if (Clock::realNow() > end)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void ManualClock::setDate(const QDateTime& date) {
    manualTime().epoch = static_cast<double>(date.toMSecsSinceEpoch()) - manualTime().now;
}

bool ManualClock::idle() const {
    return !scheduler().nextDue();
}

} // namespace qm
