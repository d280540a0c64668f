#pragma once

#include "control/PictureMeasurement.h"
#include "runtime/display/Sprite.h"

namespace qm {

class AssetSVGThumbLoading;

/// Shows a library picture in a small square, and has it measured on the way. It is used once: it is
/// emptied when it leaves the display.
class ShowSVGThumbControl : public Sprite {
public:
    static constexpr double THUMB_SIZE = PictureMeasurement::THUMB_SIZE;

    /// The measuring goes on when the thumbnail leaves before it is drawn, for as long as `measuring` lives.
    ShowSVGThumbControl(SVGImagePtr picture, PictureMeasurement& measuring);

    double width() const override { return THUMB_SIZE; }
    double height() const override { return THUMB_SIZE; }
    void setWidth(double /*width*/) override {}
    void setHeight(double /*height*/) override {}

    const SVGImagePtr imageData;

private:
    void gotSVG(const DisplayObject& rendering);
    void cleanUp() { removeChildren(); }

    std::shared_ptr<AssetSVGThumbLoading> _placeholder;
    Subscription _measuring, _onRemoved;
};

} // namespace qm
