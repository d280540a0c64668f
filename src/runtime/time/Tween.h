#pragma once

#include "runtime/Subscription.h"

namespace qm {

/// How a change is spread over its time.
enum class Easing { Linear, OutQuad, OutSine, OutCircular, OutQuintic, OutBack, OutBounce };

/// The share of a change that is done when `progress` (0 to 1) of its time has passed.
double ease(Easing easing, double progress);

/// A value that changes over time, at the display's pace.
struct Tween {
    double from = 0;
    double to = 1;
    /// Milliseconds.
    double duration = 500;
    Easing easing = Easing::OutQuad;
    /// Gets each value, the last being exactly `to`. It is not called from inside `start`.
    std::function<void(double)> apply;
    std::function<void()> done;

    Subscription start() const;
};

} // namespace qm
