/*
 * Builds the cells of the colour and texture pickers and the sheet behind them. A cell is an edge,
 * a swatch on top of it and, for some, a caption below. Cells with a single colour keep the swatch
 * as `colourMe`, drawn in white for the owner to colour. Stripes and paper artwork are instead cut
 * to the swatch's shape by a mask.
 */
#include "ui/symbols/SampleSymbols.h"

#include "runtime/display/Artwork.h"

namespace qm {

using namespace Theme;

namespace {

constexpr QRectF CELL(0, 0, GRID_STEP, GRID_STEP);
constexpr QRectF SWATCH = inset(CELL, SPACE_S);
/// A swatch that leaves room for a caption.
constexpr QRectF CAPTIONED_SWATCH = SWATCH.adjusted(0, 0, 0, -26);
constexpr double SWATCH_EDGE = 2;

void drawEdge(Sprite& cell, const QRectF& swatch) {
    // The box grows by 2 on each side and the radius by the same amount, so the edge is equally
    // thick around the corners.
    fillBox(cell, inset(swatch, -SWATCH_EDGE), HAIRLINE, CONTROL_RADIUS + SWATCH_EDGE);
}

SpritePtr addSwatch(Sprite& cell, const QRectF& swatch) {
    auto shape = cell.add();
    fillBox(*shape, swatch, WHITE, CONTROL_RADIUS);
    return shape;
}

void addCaption(Sprite& cell, const QString& caption) {
    addLabel(cell, caption, CAPTION.in(SLATE).centred(), {0, CAPTIONED_SWATCH.bottom() + 4, GRID_STEP, 32});
}

} // namespace

AssetChooserSheet::AssetChooserSheet(double height) {
    // The top corners lie above the view.
    const QRectF sheet(0, -DIALOG_RADIUS, PAGE_WIDTH, height + DIALOG_RADIUS);
    drawShadow(*this, sheet, DIALOG_RADIUS);
    fillBox(*this, sheet, PAPER, DIALOG_RADIUS);
}

AssetColourSample::AssetColourSample() : Pressable(CELL) {
    drawEdge(*this, SWATCH);
    colourMe = named("colourMe", addSwatch(*this, SWATCH));
}

AssetMultiColourSample::AssetMultiColourSample() : Pressable(CELL) {
    constexpr Rgb RAINBOW[] = {0xEF5350, 0xFFA726, 0xFFEE58, 0x66BB6A, 0x29B6F6, 0x7E57C2};
    drawEdge(*this, CAPTIONED_SWATCH);
    const auto stripes = add();
    QRectF stripe = CAPTIONED_SWATCH;
    for (const Rgb colour : RAINBOW) {
        // Each stripe reaches to the swatch's right edge and the next one paints over the rest.
        // The first fills the full width and the last a sixth, so no gaps can show between them.
        fillBox(*stripes, stripe, colour);
        stripe.setLeft(stripe.left() + CAPTIONED_SWATCH.width() / std::size(RAINBOW));
    }
    stripes->setMask(addSwatch(*this, CAPTIONED_SWATCH));
    addCaption(*this, "Full colour");
}

TextureSample::TextureSample(const QString& caption, Overlay overlay, const QString& artwork)
    : Pressable(CELL) {
    drawEdge(*this, CAPTIONED_SWATCH);
    colourMe = named("colourMe", addSwatch(*this, CAPTIONED_SWATCH));
    addCaption(*this, caption);
    if (overlay == Overlay::None)
        return;

    const auto sheet = add<Artwork>(artwork);
    // The mask is a second shape, separate from `colourMe`, which stays visible beneath the
    // artwork.
    sheet->setMask(addSwatch(*this, CAPTIONED_SWATCH));
    sheet->setPosition(CAPTIONED_SWATCH.topLeft());
    if (overlay == Overlay::Vignette) {
        // The vignette is fitted to both sides, even if that distorts it, so that its borders meet
        // the swatch's.
        sheet->setWidth(CAPTIONED_SWATCH.width());
        sheet->setHeight(CAPTIONED_SWATCH.height());
    } else {
        // One corner at about the size that it has in the video: the whole sheet would show no pattern.
        sheet->setScale(0.6);
        // Multiplying leaves the swatch's colour as it is under white and darkens it under the
        // pattern.
        sheet->setBlendMode(BlendMode::Multiply);
    }
    setClipRect(CELL);
}

} // namespace qm
