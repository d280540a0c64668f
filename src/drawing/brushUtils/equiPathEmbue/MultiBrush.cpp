/*
 * Turns the resampled strokes into marks on the scope, a little more with each render. The base
 * constructor resamples, create works out a stamp for each sample, and render then draws from
 * where it last stopped up to the end of command comIndex. Lines, dots and teeth go out sample by
 * sample, while nib marks are gathered into one path and filled at the end.
 */
#include "drawing/brushUtils/equiPathEmbue/MultiBrush.h"

#include "drawing/brushUtils/AssetTeethGold.h"
#include "runtime/formats/Numbers.h"

namespace qm {
namespace {

constexpr double TOOTH_SCALE = 0.25;
constexpr Rgb STROKE_START_COLOUR = 0xFF0000;

} // namespace

MultiBrush::MultiBrush(SpritePtr scope, CommandStructure input, const BrushProperties& settings)
    : EquiDraw(std::move(scope), std::move(input), settings), _style(settings.brush) {
    // The base has already sampled the strokes, and the members' own initialisers have run, so the
    // stamps stored here stay.
    create();
}

void MultiBrush::create() {
    _stamps = placeStamps(processedStructure(), brushProperties());
    // A step joins a sample to the one before it, so sample 0 has no step of its own.
    _nextSample = 1;
}

void MultiBrush::render() {
    const int first = _nextSample;
    // This is 0 for a command that was not sampled; the loop then does not run and _nextSample
    // stays put.
    const int end = processedStructure().getDrawingLength(comIndex);
    _lineEnd = -1; // The plotter may have changed the line style since.
    GraphicsPath nibMarks;
    // A counter of 0 marks a pen-up sample or the first of a stroke, and joining either to its
    // predecessor would draw across the gap.
    for (; _nextSample < end; ++_nextSample)
        if (processedStructure().omits[_nextSample] != 0 && _stamps[_nextSample].shown)
            drawStep(_nextSample, nibMarks);
    if (nibMarks.commands.empty())
        return;

    // The hairline closes the seams between neighbouring marks.
    const LineStyle ink = inkOf(first, 0);
    Graphics& graphics = scope().graphics();
    graphics.lineStyle(ink);
    graphics.beginFill(ink.colour, ink.alpha);
    graphics.drawPath(nibMarks);
    graphics.endFill();
}

void MultiBrush::drawStep(int sample, GraphicsPath& nibMarks) {
    const BrushStamp& previous = _stamps[sample - 1];
    // The tooth belongs to the previous sample, but whether it appears depends on the current one
    // being shown.
    if (previous.toothRotation)
        addTooth(previous);
    if (_style.calligraphy)
        addNibMark(sample, nibMarks);

    if (_style.airfoil) {
        if (_style.zip)
            return; // The teeth take the place of the dots.
        // Dots too small to touch each other would not look like a stroke.
        if (const double width = 2 * previous.radius; width < spacing())
            drawLine(sample, inkOf(sample, width));
        else
            drawDot(sample - 1);
    } else if (!_style.calligraphy && (_style.wobbly || _style.serrated || _style.patterned())) {
        drawLine(sample, penFor(sample));
    }
}

// Extends the running line if it ended at the previous sample in the same style, and otherwise
// starts afresh there. A dot changes the pen without touching _lineEnd, yet the next line still
// restarts, since _lineEnd is then at least two samples behind it.
void MultiBrush::drawLine(int sample, const LineStyle& style) {
    Graphics& graphics = scope().graphics();
    if (_lineEnd != sample - 1 || style != _lineStyle) {
        graphics.lineStyle(style);
        graphics.moveTo(_stamps[sample - 1].place.x(), _stamps[sample - 1].place.y());
    }
    graphics.lineTo(_stamps[sample].place.x(), _stamps[sample].place.y());
    _lineEnd = sample;
    _lineStyle = style;
}

/// As a round-capped line without length, which takes a fraction of the memory of a filled circle.
void MultiBrush::drawDot(int sample) {
    const BrushStamp& stamp = _stamps[sample];
    LineStyle ink = inkOf(sample, 2 * stamp.radius);
    // The colour follows the sample's index, not the batch, so sample 25 takes entry 1 of the 24
    // however the renders are split.
    if (_style.rainbow)
        ink.colour = rainbowPencilColors.at(sample % rainbowPencilColors.size());
    Graphics& graphics = scope().graphics();
    graphics.lineStyle(ink);
    graphics.moveTo(stamp.place.x(), stamp.place.y());
    graphics.lineTo(stamp.place.x(), stamp.place.y());
}

void MultiBrush::addTooth(const BrushStamp& stamp) {
    const auto tooth = scope().add<AssetTeethGold>();
    tooth->setScale(TOOTH_SCALE);
    tooth->setRotation(stamp.toothRotation.value_or(0));
    tooth->setPosition(stamp.place);
}

void MultiBrush::addNibMark(int sample, GraphicsPath& nibMarks) const {
    const ProcessedStructure& samples = processedStructure();
    // Nib marks use the sample points themselves, not the stamps' places, which are rounded and
    // may be swayed.
    const QPointF here(samples.px[sample], samples.py[sample]);
    const QPointF before(samples.px[sample - 1], samples.py[sample - 1]);
    const QPointF edge = _stamps[sample].nibEdge;
    // The mark is as wide at its far end as at this sample, whatever the width of the sample before.
    const QPointF edgeBefore = calligraphyNibEdge(samples.thetas[sample - 1], samples.widths[sample],
                                                  brushProperties().calligraphy_angle);
    // The corners run round the four-sided mark and return to the first, which closes it.
    nibMarks.moveTo(here + edge);
    for (const QPointF corner : {here - edge, before - edgeBefore, before + edgeBefore, here + edge})
        nibMarks.lineTo(corner);
}

// Each sample of a command flagged as a stroke start gets the start colour, and the alpha is left
// at the LineStyle default.
LineStyle MultiBrush::penFor(int sample) const {
    const ProcessedStructure& samples = processedStructure();
    return {.width = roundHalfUp(samples.widths[sample]),
            .colour =
                samples.nodeChanges[sample] ? STROKE_START_COLOUR : static_cast<Rgb>(samples.colors[sample])};
}

LineStyle MultiBrush::inkOf(int sample, double width) const {
    const ProcessedStructure& samples = processedStructure();
    return {.width = width,
            .colour = static_cast<Rgb>(samples.colors[sample]),
            .alpha = static_cast<double>(samples.alphas[sample])};
}

} // namespace qm
