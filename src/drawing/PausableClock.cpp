/*
 * Keeps a start time and, while paused, the moment of the pause.
 */
#include "drawing/PausableClock.h"

#include "runtime/time/Clock.h"

namespace qm {

void PausableClock::restart(double elapsed) {
    _startTime = Clock::now() - elapsed;
    _pausedAt.reset();
}

void PausableClock::pause() {
    if (!_pausedAt)
        _pausedAt = Clock::now();
}

void PausableClock::resume() {
    // Started at 100 and paused at 400, a resume at 900 moves the start to 600, which drops the
    // pause.
    restart(elapsed());
}

double PausableClock::elapsed() const {
    return _pausedAt ? *_pausedAt - _startTime : sinceStart();
}

double PausableClock::sinceStart() const {
    return Clock::now() - _startTime;
}

} // namespace qm
