/*
 * Waits out the element's draw time and then reports it drawn. A pausable clock checked at frame
 * ticks measures the time, or, in slow mode, a count of ticks.
 */
#include "drawing/view/BlankEntrance.h"

#include "drawing/DrawImage.h"
#include "runtime/time/Clock.h"

namespace qm {

void BlankEntrance::start() {
    _waiting = true;
    _ticks = 0;
    _clock.restart();
    if (view().slowMode)
        return;
    _frames = Clock::onFrame([this] { finishIfDue(_clock.elapsed()); });
    // A draw time of zero ends the turn at once.
    finishIfDue(0);
}

void BlankEntrance::tick(double frameRate) {
    // At 25 frames a second, tick 10 stands for 400 ms.
    finishIfDue(++_ticks * 1000.0 / frameRate);
}

void BlankEntrance::cancel() {
    _waiting = false;
    _frames.cancel();
}

void BlankEntrance::finishIfDue(double elapsed) {
    if (!_waiting || elapsed < view().properties()->playTimes().draw)
        return;
    // Cancelled before reporting, because a handler may replace this entrance.
    cancel();
    reportDrawn();
}

} // namespace qm
