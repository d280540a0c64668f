#pragma once

#include "runtime/Subscription.h"

#include <QDateTime>

#include <map>
#include <optional>

class QTimer;

namespace qm {

/// The queue of timers and frame handlers behind `Clock`, and the time that they go by.
class Scheduler {
public:
    /// While one exists, the event loop runs what falls due.
    class Driver {
    public:
        Driver();
        ~Driver();

    private:
        std::unique_ptr<QTimer> _timer;
    };

    /// A time that only `ManualClock` moves, and the date at its zero in ms since 1970.
    struct ManualTime {
        double now;
        double epoch;
    };

    static Scheduler& instance();

    double now() const;
    QDateTime date() const;
    std::optional<ManualTime> manual;

    /// Calls after `delay`, and from then on every `interval` if there is one.
    std::shared_ptr<Subscription::Link> schedule(double delay, std::optional<double> interval,
                                                 std::function<void()> callback);
    Subscription onFrame(std::function<void()> callback);
    /// The time of the next frame tick.
    double nextFrame() const;

    std::optional<double> nextDue() const;
    /// Runs what is due now; what that schedules waits for the next call.
    void runDue();
    /// Sets the event loop's timer for what is due next.
    void arm();
    /// Cancels everything.
    void clear();

private:
    struct Task;
    using TaskPtr = std::shared_ptr<Task>;
    /// The time due, then the order of scheduling.
    using Place = std::pair<double, quint64>;

    void enqueue(const TaskPtr& task, double due);
    void tick();

    std::map<Place, TaskPtr> _timers;
    std::map<quint64, TaskPtr> _frameHandlers;
    Subscription _ticker;
    quint64 _sequence = 0;
    QTimer* _timer = nullptr;
};

} // namespace qm
