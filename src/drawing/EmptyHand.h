#pragma once

#include "drawing/handUtils/HandClip.h"

namespace qm {

/// A hand clip with nothing drawn in it: the "No Hand" hand, and the holder of a hand made of images.
class EmptyHand : public HandClip {
public:
    EmptyHand();

    /// The holders of the down pose and of the up pose.
    const SpritePtr& hand1() const { return _hand1; }
    const SpritePtr& hand2() const { return _hand2; }

    /// Makes every bitmap in the two holders draw smoothed.
    void smoothImages();

protected:
    void showFrame(int frame) override;

private:
    SpritePtr _hand1 = add();
    SpritePtr _hand2 = add();
};

} // namespace qm
