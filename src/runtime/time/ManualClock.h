#pragma once

#include <QDateTime>

#include <functional>

namespace qm {

/// While one exists, `Clock` stands still and moves only when told to.
class ManualClock {
public:
    ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;
    ~ManualClock();

    /// Moves on, firing every timer and frame tick at its own time.
    void advance(double ms);
    /// Moves on to the `count`th next frame tick, and runs it.
    void frames(int count = 1);
    /// Moves on without firing anything, as a busy machine would: what fell due fires late.
    void stall(double ms);
    /// Moves from timer to timer until `done` holds. False when `limit` passes first.
    bool runUntil(const std::function<bool()>& done, double limit = 600'000);
    /// Serves real events (sockets, devices) and zero-delay timeouts until `done` holds, with the clock
    /// standing still. False when `realLimit` ms of real time pass first.
    bool pumpUntil(const std::function<bool()>& done, double realLimit = 20'000);

    void setDate(const QDateTime& date);
    /// Whether no timer, tween or frame handler is waiting.
    bool idle() const;
};

} // namespace qm
