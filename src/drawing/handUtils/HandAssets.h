#pragma once

#include "drawing/handUtils/HandClip.h"

namespace qm {

/// A built-in hand or tool, shown from the app's own artwork (see assets/README.md).
class DrawnHand : public HandClip {
protected:
    enum class Side { AsDrawn, Mirrored };

    DrawnHand(const QString& downPose, const QString& upPose, Side side);
    /// A tool turns along the stroke, and looks the same in both poses.
    explicit DrawnHand(const QString& tool) : DrawnHand(tool, tool, Side::AsDrawn) {}

    void showFrame(int frame) override;

private:
    struct Pose {
        DisplayObjectPtr body;
        DisplayObjectPtr ink;
    };

    Pose addPose(const QString& artwork, Side side);

    Pose _down;
    Pose _up;
};

struct AssetDefaultHand : DrawnHand {
    AssetDefaultHand() : DrawnHand("hands/right-down.svg", "hands/right-up.svg", Side::AsDrawn) {}
};

struct AssetDefaultHandLeft : DrawnHand {
    AssetDefaultHandLeft() : DrawnHand("hands/right-down.svg", "hands/right-up.svg", Side::Mirrored) {}
};

struct HandSlicerAsset : DrawnHand {
    HandSlicerAsset() : DrawnHand("hands/slicer.svg") {}
};

struct HandStitchAsset : DrawnHand {
    HandStitchAsset() : DrawnHand("hands/stitch.svg") {}
};

struct AssetHandZip : DrawnHand {
    AssetHandZip() : DrawnHand("hands/zip.svg") {}
};

} // namespace qm
