/*
 * Loads two artworks as poses, splitting each into a body and an ink layer, and shows one pose by
 * hiding the other.
 */
#include "drawing/handUtils/HandAssets.h"

#include "runtime/display/Artwork.h"

namespace qm {

DrawnHand::DrawnHand(const QString& downPose, const QString& upPose, Side side)
    : _down(addPose(downPose, side)), _up(addPose(upPose, side)) {
    DrawnHand::showFrame(DOWN_POSE);
}

DrawnHand::Pose DrawnHand::addPose(const QString& artwork, Side side) {
    Pose pose{.body = std::make_shared<Artwork>(artwork, "body"),
              .ink = colourMe()->add<Artwork>(artwork, "colourMe")};
    // Index 0 puts the body beneath the ink clip, which the base constructor has already added.
    addChildAt(pose.body, 0);
    if (side == Side::Mirrored) {
        pose.body->setScaleX(-1);
        pose.ink->setScaleX(-1);
    }
    return pose;
}

void DrawnHand::showFrame(int frame) {
    for (const Pose* pose : {&_down, &_up}) {
        // Any frame other than UP_POSE shows the down pose.
        const bool shown = (pose == &_up) == (frame == UP_POSE);
        pose->body->setVisible(shown);
        pose->ink->setVisible(shown);
    }
}

} // namespace qm
