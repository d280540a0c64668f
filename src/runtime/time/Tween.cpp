#include "runtime/time/Tween.h"

#include "runtime/time/Clock.h"
#include "runtime/time/Scheduler.h"

#include <numbers>

namespace qm {
namespace {

constexpr double STEP_MS = 16;

/// A fall and three rebounds, each a quarter as high as the one before.
double bounce(double progress) {
    struct Arc {
        double end, middle, height;
    };
    constexpr Arc ARCS[] = {{1, 0, 1}, {2, 1.5, 0.25}, {2.5, 2.25, 0.0625}, {2.75, 2.625, 0.015625}};
    const double time = progress * 2.75;
    const Arc* arc = std::find_if(ARCS, ARCS + 3, [&](const Arc& each) { return time < each.end; });
    return 1 - arc->height + (time - arc->middle) * (time - arc->middle);
}

} // namespace

double ease(Easing easing, double progress) {
    constexpr double OVERSHOOT = 1.70158;
    const double left = 1 - progress;
    switch (easing) {
    case Easing::Linear: break;
    case Easing::OutQuad: return 1 - left * left;
    case Easing::OutSine: return std::sin(progress * std::numbers::pi / 2);
    case Easing::OutCircular: return std::sqrt(std::max(0.0, 1 - left * left));
    case Easing::OutQuintic: return 1 - std::pow(left, 5);
    case Easing::OutBack: return 1 + left * left * (OVERSHOOT - (OVERSHOOT + 1) * left);
    case Easing::OutBounce: return bounce(progress);
    }
    return progress;
}

Subscription Tween::start() const {
    // The step needs its own timer's link: to see whether `apply` cancelled it, and to end it.
    const auto self = std::make_shared<std::weak_ptr<Subscription::Link>>();
    const auto step = [tween = *this, began = Clock::now(), self] {
        const auto link = self->lock();
        const double progress = tween.duration > 0 ? (Clock::now() - began) / tween.duration : 1;
        const bool ended = progress >= 1;
        if (tween.apply)
            tween.apply(ended ? tween.to : std::lerp(tween.from, tween.to, ease(tween.easing, progress)));
        if (ended && link->active) {
            Subscription(link).cancel();
            if (tween.done)
                tween.done();
        }
    };

    // Steps that divide the duration evenly end the tween on time.
    const bool timed = duration >= 1 && std::isfinite(duration);
    const double interval = timed ? duration / std::ceil(duration / STEP_MS) + 1e-9 : 1;
    const auto link = Scheduler::instance().schedule(interval, interval, step);
    *self = link;
    return Subscription(link);
}

} // namespace qm
