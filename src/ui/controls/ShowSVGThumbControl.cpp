/*
 * Shows a loading animation in a square while the picture is being measured, then replaces it with
 * a bitmap drawn from the rendering that the measuring hands back. The size, offset and scale are
 * read from the shared picture data only at that point.
 */
#include "ui/controls/ShowSVGThumbControl.h"

#include "common/ui/utilities/ImageFunctions.h"
#include "runtime/display/Rasterise.h"
#include "runtime/formats/Images.h"
#include "ui/symbols/LoadingSymbols.h"

namespace qm {
namespace {

/// A side of the thumbnail in whole pixels.
double pixels(double length) {
    // Rounding errors must not cost the longer side its last pixel.
    return std::max(1.0, std::floor(length + 1e-6));
}

} // namespace

ShowSVGThumbControl::ShowSVGThumbControl(SVGImagePtr picture, PictureMeasurement& measuring)
    : imageData(std::move(picture)) {
    setCursor(Cursor::Pointing);
    addChild(ImageFunctions::createSpriteBox(THUMB_SIZE, THUMB_SIZE, Theme::WHITE, 0.01, {.alpha = 0.01}));
    // The placeholder has to exist before the measuring is asked for, because gotSVG() takes it
    // away without checking for null.
    _placeholder = add<AssetSVGThumbLoading>(THUMB_SIZE);
    _measuring = measuring.measure(imageData, [this](const auto& rendering) { gotSVG(rendering); });
}

void ShowSVGThumbControl::gotSVG(const DisplayObject& rendering) {
    _placeholder->animate->stop();
    std::exchange(_placeholder, nullptr)->removeFromParent();

    const double scale = imageData->scale;
    // Without a measured size this is zero, and pixels() then makes the bitmap 1 by 1.
    const QPointF size = imageData->totalSizePixels.value_or(QPointF()) * scale;
    const QPointF corner = imageData->xyOffset.value_or(QPointF());
    if (auto image = Images::create(pixels(size.x()), pixels(size.y()))) {
        // The shift applies before the scaling, so the offset counts in unscaled units. With scale
        // 0.5 and corner (-20, 10), the point (180, 10) moves to (200, 0) and lands on pixel (100,
        // 0).
        rasterise(rendering, *image, QTransform::fromScale(scale, scale).translate(-corner.x(), -corner.y()));
        add<Bitmap>(*image)->setPosition((THUMB_SIZE - image->width()) / 2,
                                         (THUMB_SIZE - image->height()) / 2);
    }
    _onRemoved = on(REMOVED_FROM_STAGE, this, &ShowSVGThumbControl::cleanUp);
}

} // namespace qm
