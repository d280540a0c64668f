#pragma once

#include "drawing/PausableClock.h"
#include "runtime/Subscription.h"

#include <functional>
#include <vector>

namespace qm {

/// One number that a tween moves.
struct TweenedValue {
    std::function<double()> read;
    std::function<void(double)> write;
    double end = 0;
};

/// The numbers of one object.
using DrawTweenObject = std::vector<TweenedValue>;

/// The camera tween: after an optional wait, eases numbers to their end values and lands them exactly.
/// Times are milliseconds.
class DrawTween {
public:
    /// Any move shorter than this, unless it is a cut, is stretched to it.
    static constexpr double SHORTEST_MOVE = 200;
    static constexpr double STEP_INTERVAL = 30;

    /// Targets are stepped from the last added to the first.
    void addTween(DrawTweenObject target) { _targets.push_back(std::move(target)); }
    /// Leaves the timing of a move in progress alone, so that it can be given new targets.
    void dropTargets() { _targets.clear(); }

    /// A stepped move advances only on `tick`; any other on a timer of its own.
    void start(double length, bool stepped, double wait = 0);
    /// One frame. The result says whether a move, possibly one that `onComplete` began, is in progress.
    bool tick(double frameRate);
    /// Time spent paused does not count towards the move.
    void pause();
    void resume();
    /// Abandons the move where it stands.
    void clear(bool dropCompletion = false);

    bool inTween() const { return _inTween; }
    /// Whether the last step fell within the wait, or within the move proper.
    bool inPause() const { return _inPause; }
    bool inTransition() const { return _inTransition; }
    /// The wait included.
    double durationInMS() const { return _duration; }

    /// Called on landing; it may start another move.
    std::function<void()> onComplete;

private:
    void startTimer();
    void step();

    std::vector<DrawTweenObject> _targets;
    PausableClock _clock;
    Subscription _timer;
    double _duration = 0;
    double _wait = 0;
    double _elapsed = 0;
    bool _inTween = false;
    bool _inPause = false;
    bool _inTransition = false;
};

} // namespace qm
