/*
 * Paints the shape commands of one node into its sprite and records their outlines in the viewer.
 * For each command, draw charges the document's budget, paint sets up fill and stroke from the
 * node's styles, and record maps the outlines to viewer coordinates. The line fields are shared
 * state: nodeBeginStroke sets them, and draw and record read them afterwards, so a command must be
 * painted before it is recorded.
 */
#include "svg/core/NodePainter.h"

#include "svg/SVGViewer.h"
#include "svg/core/SVGDocument.h"
#include "svg/nodes/GradientNodes.h"
#include "svg/nodes/SVGPatternNode.h"
#include "svg/nodes/SVGSVGNode.h"
#include "svg/utils/SVGUnits.h"

namespace qm {
namespace {

constexpr Rgb WHITE = 0xFFFFFF;

double sizeOf(const std::vector<GraphicsPath>& outlines) {
    // The starting amount makes even a command without outlines, such as a rounded rectangle, cost
    // something. One line of three points costs twice OUTLINE plus six times COORDINATE.
    double bytes = RenderBudget::OUTLINE;
    for (const GraphicsPath& outline : outlines)
        bytes += RenderBudget::OUTLINE + outline.data.size() * RenderBudget::COORDINATE;
    return bytes;
}

} // namespace

NodePainter::NodePainter(SVGNode& node) : _node(node), _viewer(node.document.viewer) {}

void NodePainter::draw(const std::vector<shape::GraphicsCommand>& commands, Records records) {
    // Each draw starts afresh; within one, an item may keep what the set-up of the one before left.
    _solidFill = false;
    _lineWidth = _lineColour = 0;
    _lineAlpha = 1;
    _graphics = &_node.drawSprite()->graphics();
    _graphics->clear();
    for (const shape::GraphicsCommand& command : commands) {
        std::vector<GraphicsPath> outlines = shape::outlinesOf(command);
        // When the budget runs out, drawing ends here and what is already painted stays.
        if (!_node.document.budget.spend(sizeOf(outlines)))
            return;
        // Must come before the test below, which needs the line width and alpha of this very
        // command.
        paint(command, outlines);
        // A line is kept apart from the fill, as large again.
        if ((_lineWidth != 0 || _lineAlpha != 0) && !_node.document.budget.spend(sizeOf(outlines)))
            return;
        if (records == Records::None)
            continue;
        const QTransform toViewer = _node.drawSprite()->globalTransform();
        // Painting is over, so the outlines can be moved into the records and changed there.
        for (GraphicsPath& outline : outlines)
            record(std::move(outline), toViewer);
    }
}

void NodePainter::paint(const shape::GraphicsCommand& command, const std::vector<GraphicsPath>& outlines) {
    nodeBeginFill();
    // A rectangle is filled as a whole and then stroked as four separate lines. The fill ends in
    // between, so that the sides are not filled as paths. Other shapes take fill and stroke
    // together.
    if (const auto* rect = std::get_if<shape::Rect>(&command)) {
        // A black hairline whatever the stroke, which follows side by side: stored pictures show it.
        _graphics->lineStyle({});
        _graphics->drawRect(rect->box.x(), rect->box.y(), rect->box.width(), rect->box.height());
        nodeEndFill();
        nodeBeginStroke();
        // Without a visible stroke the sides are not painted, but draw still records them.
        if (_lineAlpha == 0)
            return;
    } else {
        nodeBeginStroke();
    }
    // Drawn directly, because it has no outlines and the loop below does nothing for it.
    if (const auto* rounded = std::get_if<shape::RoundedRect>(&command)) {
        const auto& [box, corner] = *rounded;
        _graphics->drawRoundRect(box.x(), box.y(), box.width(), box.height(), corner.width(),
                                 corner.height());
    }
    for (const GraphicsPath& outline : outlines)
        _graphics->drawPath(outline);
    nodeEndFill();
}

void NodePainter::record(GraphicsPath outline, const QTransform& toViewer) {
    std::optional<QPointF>& topLeft = _viewer.topLeft;
    // The data holds x and y in turn, and each pair is overwritten with its mapped position. A
    // point mapped to (10, 20) with a line width of 4 offers (8, 18) as the corner.
    for (std::size_t i = 0; i + 1 < outline.data.size(); i += 2) {
        double& x = outline.data[i];
        double& y = outline.data[i + 1];
        toViewer.map(x, y, &x, &y);
        const QPointF corner(x - _lineWidth / 2, y - _lineWidth / 2);
        // One unreadable number must not take the corner of the whole picture with it.
        if (!std::isfinite(corner.x() + corner.y()))
            continue;
        topLeft = topLeft ? QPointF(std::min(topLeft->x(), corner.x()), std::min(topLeft->y(), corner.y()))
                          : corner;
    }
    // A sprite opacity below 1 replaces the stroke's alpha and is not multiplied with it: 0.5 with
    // a stroke alpha of 0.8 records 0.5.
    const double opacity = _node.drawSprite()->alpha();
    _viewer.allCommands.push_back({.path = std::move(outline),
                                   .lineWidth = _lineWidth,
                                   .lineColour = _lineColour,
                                   .lineAlpha = opacity < 1 ? opacity : _lineAlpha});
}

SVGNode* NodePainter::referTo(const QString& id) {
    // Registered before the lookup and whatever it finds, so the reference is also noted for an id
    // that has no node. The result may then be null, which the callers' casts let through.
    _node.svgRoot()->addReference(_node, id);
    return _node.svgRoot()->getNode(id);
}

void NodePainter::nodeBeginFill() {
    const auto id = _viewer.outlined
                        ? std::nullopt
                        : SVGUnits::referencedId(_node.getStyleOrAttr(u"fill").value_or(QString()));
    // Outline mode never gets past this line, so gradients and patterns give way to solid white
    // there. An id that leads to neither kind begins no fill.
    if (!id)
        return beginSolidFill();
    SVGNode* server = referTo(*id);
    if (auto* gradient = dynamic_cast<SVGGradient*>(server)) {
        _hasFill = true;
        gradient->beginGradientFill(_node);
    } else if (auto* pattern = dynamic_cast<SVGPatternNode*>(server)) {
        _hasFill = true;
        pattern->beginPatternFill(_node);
    }
}

void NodePainter::beginSolidFill() {
    const QString value = _node.getColorText(u"fill");
    ColorAndAlpha fill;
    if (value != u"none") {
        _hasFill = true;
        fill = SVGUnits::getColorAndAlpha(value);
        // Both alphas count: a colour alpha of 0.5 with a fill-opacity of 0.5 paints at 0.25.
        fill.alpha *= _node.getNumber(u"fill-opacity");
    }
    const bool shown = value != u"none" && _node.getStyleOrAttr(u"visibility") != u"hidden";
    // With pointer-events "all", a shape gets a fill even if it is hidden or its fill is "none".
    _solidFill = shown || _node.getStyleOrAttr(u"pointer-events") == u"all";
    if (_solidFill)
        _graphics->beginFill(_viewer.outlined ? WHITE : SVGUnits::toRgb(fill.color), fill.alpha);
}

void NodePainter::nodeBeginStroke() {
    const QString value = _node.getStyleOrAttr(u"stroke").value_or(QString());
    LineStyle style;
    // A missing, empty, "none" or hidden stroke leaves all three at 0, which draw and paint take
    // as no line.
    _lineWidth = _lineColour = _lineAlpha = 0;
    if (value != u"none" && !value.isEmpty() && _node.getStyleOrAttr(u"visibility") != u"hidden") {
        const double colour = SVGUnits::getColor(_node.getColorText(u"stroke"));
        // A colour that cannot be read, which comes as NaN, turns black.
        _lineColour = std::isnan(colour) ? 0 : colour;
        _lineAlpha = _node.getNumber(u"stroke-opacity");
        _lineWidth = _node.getNumber(u"stroke-width");
        style = {.caps = caps(), .joins = joins(), .miterLimit = _node.getNumber(u"stroke-miterlimit", 4)};
    }
    // Applies without a stroke too, so the records carry this colour even where the line width is
    // 0.
    if (_viewer.outlined && _viewer.nonWhiteColour > 0)
        _lineColour = _viewer.nonWhiteColour;

    style.width = _lineWidth;
    style.colour = SVGUnits::toRgb(_lineColour);
    style.alpha = _lineAlpha;
    style.scaled = !_viewer.ignoreLineScaling;
    // An invisible hairline only gives a shape its bounds, which a fill does as well.
    if (_solidFill && _lineWidth == 0 && _lineAlpha == 0)
        _graphics->noLine();
    else
        _graphics->lineStyle(style);

    // Comes after the plain line style, which stays in force if the id leads to no gradient. A
    // hidden shape gets this far as well, but with an alpha of 0.
    if (const auto id = SVGUnits::referencedId(value)) {
        if (auto* gradient = dynamic_cast<SVGGradient*>(referTo(*id)))
            gradient->lineGradientStyle(_node, _lineAlpha);
    }
}

LineStyle::Caps NodePainter::caps() const {
    const auto value = _node.getStyleOrAttr(u"stroke-linecap");
    if (value == u"round")
        return LineStyle::Caps::Round;
    // A missing value and any other word, "butt" among them, mean no caps.
    return value == u"square" ? LineStyle::Caps::Square : LineStyle::Caps::None;
}

// Round even where the document says "miter", unless a style asks for exact shapes.
LineStyle::Joins NodePainter::joins() const {
    const auto value = _node.getStyleOrAttr(u"stroke-linejoin");
    if (value == u"bevel")
        return LineStyle::Joins::Bevel;
    if (value == u"round")
        return LineStyle::Joins::Round;
    // Reached for "miter", a missing value and unknown words. Here "geometricPrecision", for one,
    // gives true miters.
    const auto rendering = _node.getStyle(u"shape-rendering");
    return rendering == u"auto" || rendering == u"optimizeSpeed" ? LineStyle::Joins::Round
                                                                 : LineStyle::Joins::Miter;
}

} // namespace qm
