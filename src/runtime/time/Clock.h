#pragma once

#include "runtime/Subscription.h"

#include <QDateTime>

/// The one clock behind every timer, tween, frame tick and date. Times are milliseconds.
/// `ManualClock` takes it over in tests and instruments.
namespace qm::Clock {

/// Frame ticks come 25 times a second. Repainting does not wait for them.
inline constexpr double FRAME_MS = 40;

/// Time since the program started. It never goes back, and is always above 0.
double now();
/// The local date and time.
QDateTime date();

/// Calls once. With a delay of 0 the call comes as soon as waiting input and painting are done.
Subscription setTimeout(double delay, std::function<void()> callback);
/// Calls every `interval`. Beats that were missed are dropped, not made up for.
Subscription setInterval(double interval, std::function<void()> callback);
/// Calls at every frame tick, in the order of subscription. A handler added during a tick first
/// runs at the following one.
Subscription onFrame(std::function<void()> callback);

/// Calls once, in a later turn, and cannot be cancelled: the callback must own all that it uses.
void callSoon(std::function<void()> callback);

/// Real time even under a manual clock, for cutting long work into steps. Decide nothing else by it.
double realNow();

} // namespace qm::Clock
