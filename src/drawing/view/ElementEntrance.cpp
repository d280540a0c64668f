/*
 * Gives draw styles their steps per second, from the render settings in slow mode and from the
 * frame clock otherwise, and the events that end a turn.
 */
#include "drawing/view/ElementEntrance.h"

#include "common/DrawGlobals.h"
#include "drawing/DrawImage.h"
#include "runtime/time/Clock.h"

namespace qm {

double ElementEntrance::frameRate() const {
    return _view.slowMode ? DrawGlobals::renderFrameRate : 1000 / Clock::FRAME_MS;
}

void ElementEntrance::reportDrawn() const {
    DrawImage& view = _view; // A handler may replace this entrance.
    view.dispatch(DrawImage::END_MANUAL_DRAW);
    view.dispatch(DrawImage::FINISHED_DRAWING);
}

} // namespace qm
