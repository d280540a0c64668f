#include "drawing/DrawTween.h"

#include "runtime/time/Clock.h"

#include <numbers>

namespace qm {

void DrawTween::start(double length, bool stepped, double wait) {
    _timer.cancel();
    _inTween = true;
    _wait = wait > 0 ? wait : 0;
    _duration = _wait + (length > 0 ? std::max(length, SHORTEST_MOVE) : 0);
    _elapsed = 0;
    _clock.restart();
    if (!stepped)
        startTimer();
}

void DrawTween::startTimer() {
    _timer = Clock::setInterval(STEP_INTERVAL, [this] {
        _elapsed = _clock.elapsed();
        step();
    });
}

bool DrawTween::tick(double frameRate) {
    _elapsed += 1000 / frameRate;
    step();
    return _inTween;
}

void DrawTween::step() {
    _inPause = _elapsed < _wait;
    if (_inPause)
        return;
    _inTransition = _elapsed < _duration;

    // Each step covers its share of the way that is left, not of the whole way. That gives a move its
    // brisk start and long settling.
    const double progress = _inTransition ? (_elapsed - _wait) / (_duration - _wait) : 1;
    const double share = (1 - std::cos(std::numbers::pi * progress)) / 2;
    const std::vector<DrawTweenObject> targets = _targets; // Whoever hears of a change may clear the tween.
    for (auto target = targets.rbegin(); target != targets.rend(); ++target) {
        for (const TweenedValue& value : *target)
            value.write(_inTransition ? std::lerp(value.read(), value.end, share) : value.end);
    }
    if (_inTransition)
        return;

    _timer.cancel();
    _targets.clear();
    _inTween = false;
    if (const std::function<void()> completion = onComplete) // A copy, as the call may replace it.
        completion();
}

void DrawTween::pause() {
    if (!_timer.active())
        return;
    _timer.cancel();
    _clock.pause();
}

void DrawTween::resume() {
    if (!_clock.paused())
        return;
    _clock.resume();
    startTimer();
}

void DrawTween::clear(bool dropCompletion) {
    _timer.cancel();
    _clock.restart();
    _elapsed = 0;
    _inTween = false;
    _targets.clear();
    if (dropCompletion)
        onComplete = nullptr;
}

} // namespace qm
