#pragma once

#include "runtime/display/Sprite.h"

namespace qm {

/// The picture of a drawing hand: two poses, with the pen tip at the origin.
class HandClip : public Sprite {
public:
    static constexpr int DOWN_POSE = 1;
    static constexpr int UP_POSE = 2;

    int currentFrame() const { return _frame; }
    void gotoAndStop(int frame);
    /// Changes pose at every frame tick.
    void play();
    void stop() { _playing.cancel(); }

    /// The ink part, which takes the pen's colour.
    const SpritePtr& colourMe() const { return _colourMe; }

protected:
    HandClip();

    virtual void showFrame(int frame) = 0;

private:
    int _frame = DOWN_POSE;
    SpritePtr _colourMe;
    Subscription _playing;
};

} // namespace qm
