/*
 * Supplies the drawing and text helpers that the symbols are built from. Shapes come down to
 * `fillBox`, which paints into a sprite's own graphics in call order, so backgrounds must be drawn
 * first. Icons, badges and texts are added as children instead. Text is placed by measured line
 * metrics, so that labels align by their capitals and paragraphs keep the style's line height.
 */
#include "ui/theme/Drawing.h"

#include "runtime/Resources.h"
#include "runtime/display/Artwork.h"

#include <map>

namespace qm {

using namespace Theme;

namespace {

/// Of the typeface's capitals, as a share of its size.
constexpr double CAP_HEIGHT = 0.72;

/// How much room a line takes is the text engine's choice, so it is asked, once for each size.
LineMetrics metricsOf(TextStyle style) {
    // The size is the only key, so styles that share a size share the metrics of whichever was
    // measured first.
    static std::map<double, LineMetrics> known;
    if (!known.contains(style.size))
        known[style.size] = TextField(style.format(), "H").lineMetrics(0);
    return known[style.size];
}

} // namespace

void fillBox(Sprite& sprite, const QRectF& box, Rgb colour, double radius, double alpha) {
    // This is the corner's diameter, hence twice the radius, and no side may be exceeded. A box of
    // 100 by 40 with radius 40 gets min(80, 100, 40) = 40, a pill. A radius of zero or less gives
    // square corners.
    const double corner = std::min({2 * radius, box.width(), box.height()});
    Graphics& pen = sprite.graphics();
    pen.beginFill(colour, alpha);
    if (corner > 0)
        pen.drawRoundRect(box.x(), box.y(), box.width(), box.height(), corner, corner);
    else
        pen.drawRect(box.x(), box.y(), box.width(), box.height());
    pen.endFill();
}

void fillCircle(Sprite& sprite, QPointF centre, double radius, Rgb colour) {
    fillBox(sprite, squareAt(centre, 2 * radius), colour, radius);
}

void drawFrame(Sprite& sprite, const QRectF& box, Rgb fill, Rgb line, double radius, double lineWidth) {
    fillBox(sprite, box, line, radius);
    // The line is what remains of the larger box, not a stroke. The smaller radius keeps its
    // thickness even around the corners.
    fillBox(sprite, inset(box, lineWidth), fill, radius - lineWidth);
}

void drawShadow(Sprite& sprite, const QRectF& box, double radius) {
    // Faint rings, each wider and lower than the last, cost far less than a blur.
    constexpr int RINGS = 8;
    // Ring 1 spreads 2 and drops 1, while ring 8 spreads 16 and drops 8. Where all eight overlap,
    // their alphas add up to about 0.12. The box itself has to be painted afterwards.
    for (int ring = 1; ring <= RINGS; ++ring) {
        const double spread = 2.0 * ring;
        fillBox(sprite, inset(box, -spread).translated(0, spread / 2), BLACK, radius + spread, 0.016);
    }
}

void drawCard(Sprite& sprite, const QRectF& box) {
    // The hairline shows 1 at the top and sides but 3 at the bottom, which makes the card look
    // slightly raised.
    fillBox(sprite, box.adjusted(-1, -1, 1, 3), HAIRLINE, CARD_RADIUS + 1);
    fillBox(sprite, box, PAPER, CARD_RADIUS);
}

void drawTouchArea(Sprite& sprite, const QRectF& box) {
    fillBox(sprite, box, BLACK, 0, 0);
}

DisplayObjectPtr addIcon(Sprite& parent, const Icon& icon, QPointF centre) {
    QByteArray svg = Resources::read("icons/" + icon.name + ".svg");
    // This must come before the colour is put in, as the fills that it opens are coloured by the
    // same replacement.
    if (icon.solid)
        svg.replace(R"(fill="none")", R"(fill="currentColor")");
    // Hex digits are padded to six, because a colour such as 0x0000FF would otherwise come out as
    // "ff".
    svg.replace("currentColor", '#' + QByteArray::number(icon.colour, 16).rightJustified(6, '0'));

    const auto artwork = Artwork::fromSvg(svg);
    artwork->setScale(icon.size / artwork->bounds().width());
    artwork->setPosition(squareAt(centre, icon.size).topLeft());
    artwork->setPointerEnabled(false);
    parent.addChild(artwork);
    return artwork;
}

SpritePtr addBadge(Sprite& parent, const Icon& icon, QPointF centre, double radius, Rgb fill) {
    auto badge = parent.add();
    fillCircle(*badge, centre, radius, fill);
    addIcon(*badge, icon, centre);
    badge->setPointerEnabled(false);
    return badge;
}

TextFieldPtr addLabel(Sprite& parent, const QString& text, TextStyle style, const QRectF& box) {
    auto label = parent.add<TextField>(style.format(), text);
    label->setEllipsis(true);
    // The spare height below is for the taller letters of other scripts.
    label->setSize(box.width(), std::ceil(style.lineHeight()) + 2 * TextField::MARGIN);
    // Capitals, not the whole line, are centred in the box. At size 50 around a centre of 100 they
    // reach from 82 to the baseline at 118. Only the box's middle counts, so its height may be 0.
    const double baseline = box.center().y() + CAP_HEIGHT * style.size / 2;
    label->setPosition(box.x(), std::round(baseline - metricsOf(style).ascent - TextField::MARGIN));
    return label;
}

TextFieldPtr addParagraph(Sprite& parent, const QString& text, TextStyle style, const QRectF& box) {
    TextFormat format = style.format();
    // Leading is what the engine adds to its own line height, so it is negative when the style
    // wants tighter lines.
    format.leading = std::round(style.lineHeight() - metricsOf(style).height);
    auto paragraph = parent.add<TextField>(format, text);
    paragraph->setWordWrap(true);
    paragraph->setEllipsis(true);
    paragraph->setSize(box.width(), box.height());
    paragraph->setPosition(box.topLeft());
    return paragraph;
}

void fitParagraph(TextField& paragraph, const QString& text, double maxHeight) {
    // The text is laid out with all the room it may have and the field is then shrunk to it. A
    // text 70.3 high gets 71 plus the margins, and a longer one stops at `maxHeight`.
    paragraph.setHeight(maxHeight);
    paragraph.setText(text);
    paragraph.setHeight(std::min(maxHeight, std::ceil(paragraph.textHeight()) + 2 * TextField::MARGIN));
}

} // namespace qm
