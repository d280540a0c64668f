/*
 * Paints the background at a fixed size and sets up the two overlays, which are stretched to the
 * last known canvas size.
 */
#include "drawing/canvas/CanvasPaper.h"

#include "common/DrawOptions.h"

namespace qm {
namespace {

constexpr double SHEET_WIDTH = 4000;
constexpr double SHEET_HEIGHT = 2600;

void stretch(DisplayObject& overlay, QSizeF size) {
    // Width and height scale separately, so proportions may change; bounds without area are
    // skipped, as they would divide by zero.
    if (const QRectF own = overlay.bounds(); own.isValid())
        overlay.setScale(size.width() / own.width(), size.height() / own.height());
}

} // namespace

CanvasPaper::CanvasPaper() {
    overFolioHeavy->setVisible(false);
}

void CanvasPaper::paint(Rgb colour) {
    Graphics& graphics = background->graphics();
    graphics.clear();
    graphics.beginFill(colour);
    graphics.drawRect(0, 0, SHEET_WIDTH, SHEET_HEIGHT);
    graphics.endFill();
}

void CanvasPaper::apply(const DrawOptions& options) {
    // Keeps the low 24 bits: 0xFF336699 becomes 0x336699.
    paint(static_cast<Rgb>(options.paperColour) & 0xFFFFFF);
    overFolios->setStyleIndex(options.paperStyle);
    overFolios->setVisible(options.paperStyle != OverFolios::PLAIN);
    overFolioHeavy->setVisible(options.vignette > 0);
    overFolioHeavy->setAlpha(options.vignette > 0 ? std::min(options.vignette, 1.0) : 0);
    // Stretches again at the remembered size, since another style may have other bounds.
    resize(_size);
}

void CanvasPaper::resize(QSizeF size) {
    _size = size;
    stretch(*overFolios, size);
    stretch(*overFolioHeavy, size);
}

} // namespace qm
