/*
 * Keeps timers in a map sorted by due time and then by sequence number, so the first entry is next
 * and equal times run in scheduling order. `schedule` queues a task and `arm` sets the driver's
 * timer for the earliest one; when that fires, `runDue` runs what is due and arms again. Frame
 * handlers share a single repeating timer, `_ticker`, which exists only while there are handlers.
 */
#include "runtime/time/Scheduler.h"

#include "runtime/Turn.h"
#include "runtime/time/Clock.h"

#include <QTimer>

namespace qm {

struct Scheduler::Task {
    std::function<void()> callback;
    std::optional<double> interval;
    Place place;
    Subscription::Link link;
};

Scheduler::Driver::Driver() : _timer(std::make_unique<QTimer>()) {
    _timer->setSingleShot(true);
    _timer->setTimerType(Qt::PreciseTimer);
    _timer->callOnTimeout([] { instance().runDue(); });
    instance()._timer = _timer.get();
}

Scheduler::Driver::~Driver() {
    instance()._timer = nullptr;
}

Scheduler& Scheduler::instance() {
    // Never destroyed, because static objects may cancel their timers as the process ends.
    static auto* scheduler = new Scheduler;
    return *scheduler;
}

double Scheduler::now() const {
    return manual ? manual->now : Clock::realNow();
}

QDateTime Scheduler::date() const {
    return manual ? QDateTime::fromMSecsSinceEpoch(std::llround(manual->epoch + manual->now))
                  : QDateTime::currentDateTime();
}

std::shared_ptr<Subscription::Link> Scheduler::schedule(double delay, std::optional<double> interval,
                                                        std::function<void()> callback) {
    const auto task = std::make_shared<Task>(Task{std::move(callback), interval});
    // Points at the task's place instead of copying it, because each repeat gives the task a new
    // one.
    task->link.unlink = [this, place = &task->place] { _timers.erase(*place); };
    enqueue(task, now() + (delay > 0 ? delay : 0));
    arm();
    // Shares ownership of the whole task while pointing at its link.
    return {task, &task->link};
}

void Scheduler::enqueue(const TaskPtr& task, double due) {
    task->place = {due, ++_sequence};
    _timers.emplace(task->place, task);
}

Subscription Scheduler::onFrame(std::function<void()> callback) {
    const auto task = std::make_shared<Task>(Task{std::move(callback)});
    const quint64 order = ++_sequence;
    task->link.unlink = [this, order] {
        _frameHandlers.erase(order);
        // Without handlers the ticker would keep the queue from ever being idle.
        if (_frameHandlers.empty())
            _ticker.cancel();
    };
    _frameHandlers.emplace(order, task);
    if (!_ticker.active())
        _ticker = Subscription(schedule(nextFrame() - now(), Clock::FRAME_MS, [this] { tick(); }));
    return Subscription(std::shared_ptr<Subscription::Link>(task, &task->link));
}

double Scheduler::nextFrame() const {
    // At 1010 this gives (25 + 1) * 40 = 1040, and at exactly 1040 it gives 1080. The small addend
    // keeps a time rounded to just below a boundary from yielding that same boundary again.
    return (std::floor(now() / Clock::FRAME_MS + 1e-9) + 1) * Clock::FRAME_MS;
}

void Scheduler::tick() {
    const quint64 last = _sequence;
    for (auto next = _frameHandlers.begin(); next != _frameHandlers.end() && next->first <= last;) {
        // A copy, since the callback may cancel its own subscription and erase the entry. For the
        // same reason the next handler is looked up by order, not by advancing the iterator.
        const auto [order, task] = *next;
        Turn::run(task->callback);
        next = _frameHandlers.upper_bound(order);
    }
}

std::optional<double> Scheduler::nextDue() const {
    return _timers.empty() ? std::nullopt : std::optional(_timers.begin()->first.first);
}

void Scheduler::runDue() {
    // The allowance absorbs rounding in sums of fractional delays.
    const double time = now() + 1e-6;
    // Tasks queued by the callbacks get higher numbers, so a zero delay that renews itself cannot
    // hold the loop here.
    const quint64 last = _sequence;
    while (!_timers.empty()) {
        const auto [place, task] = *_timers.begin();
        const auto [due, order] = place;
        if (due > time || order > last)
            break;
        _timers.erase(place);
        // Queued again before the callback runs, so that the callback can cancel it. With an
        // interval of 40, due at 1040 and run at 1130, the next beat is 1040 + 40 * 3 = 1160;
        // those at 1080 and 1120 are dropped.
        if (const auto interval = task->interval)
            enqueue(task, due + *interval * (std::floor((time - due) / *interval) + 1));
        else
            task->link.active = false;
        Turn::run(task->callback);
    }
    arm();
}

void Scheduler::arm() {
    if (!_timer)
        return;
    constexpr double LONGEST_WAIT = 3'600'000;
    const auto due = nextDue();
    // Rounded up so as not to wake before the due time. A longer wait is cut to an hour, after
    // which `runDue` finds nothing due and arms again.
    if (due && !manual)
        _timer->start(static_cast<int>(std::clamp(std::ceil(*due - now()), 0.0, LONGEST_WAIT)));
    else
        _timer->stop();
}

void Scheduler::clear() {
    // The maps are emptied first, so callbacks destroyed with these locals find no old entries.
    // The ticker is among the timers and turns inactive too, which lets the next `onFrame` start a
    // new one.
    const auto timers = std::exchange(_timers, {});
    const auto frameHandlers = std::exchange(_frameHandlers, {});
    for (const auto& [place, task] : timers)
        task->link.active = false;
    for (const auto& [order, task] : frameHandlers)
        task->link.active = false;
}

} // namespace qm
