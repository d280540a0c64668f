/*
 * Holds the current pose number and flips it at frame ticks while the subscription lasts;
 * subclasses do the showing.
 */
#include "drawing/handUtils/HandClip.h"

#include "runtime/time/Clock.h"

namespace qm {

HandClip::HandClip() : _colourMe(add()) {
    _colourMe->setName("colourMe");
}

void HandClip::gotoAndStop(int frame) {
    // Stopping first keeps a later tick from flipping the chosen pose.
    stop();
    showFrame(_frame = frame);
}

void HandClip::play() {
    _playing = Clock::onFrame([this] { showFrame(_frame = _frame == DOWN_POSE ? UP_POSE : DOWN_POSE); });
}

} // namespace qm
