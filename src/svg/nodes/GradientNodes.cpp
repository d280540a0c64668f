/*
 * Turns gradient elements into paint and sets it on the draw sprite of the node being filled or
 * stroked. A paint joins stops, a matrix and a spread; a radial one adds a focal distance.
 * Attributes and styles that a gradient lacks come through askSource() from the node its `href`
 * names, while stops are taken whole from one gradient of the chain. Matrices start from a square
 * of side Gradient::SIDE centred on the origin, and placed() finishes them. In a product of
 * transforms the leftmost factor acts first.
 */
#include "svg/nodes/GradientNodes.h"

#include "svg/core/HrefHop.h"
#include "svg/nodes/SVGSVGNode.h"
#include "svg/nodes/ShapeNodes.h"
#include "svg/utils/SVGUnits.h"
#include "svg/utils/TransformParser.h"

namespace qm {

using TransformParser::rotation;
using TransformParser::scaling;
using TransformParser::translation;

namespace {

// Accepts both notations of a share: 25% and 0.25 each give 0.25.
double fraction(QStringView text) {
    return text.contains(u'%') ? SVGUnits::parseNum(text) / 100 : SVGUnits::parseNum(text);
}

double length(QPointF vector) {
    return std::hypot(vector.x(), vector.y());
}

// The angle is in radians. A zero vector gives angle 0 and so no turn, which is what circleFor()
// needs when the focus is the centre.
QTransform turnTowards(QPointF vector) {
    return rotation(std::atan2(vector.y(), vector.x()));
}

QTransform shift(QPointF by) {
    return translation(by.x(), by.y());
}

// An empty result tells placed() that the node is neither a circle nor an ellipse.
std::optional<QPointF> cornerOfRoundShape(SVGNode& node) {
    if (const auto* circle = node.as<SVGCircleNode>())
        return circle->getCircleXY();
    if (const auto* ellipse = node.as<SVGEllipseNode>())
        return ellipse->getEllipseXY();
    return std::nullopt;
}

Gradient::Stop readStop(const SVGNode& stop, const SVGNode& gradient, double alpha) {
    QString colour = stop.getStyleOrAttr(u"stop-color").value_or(QString());
    // The keyword is resolved against the `color` of the gradient, not that of the stop.
    if (colour == u"currentColor")
        colour = gradient.getStyleOrAttr(u"color").value_or(QString());
    const QString offset = stop.getStyleOrAttr(u"offset").value_or(QString());
    const qsizetype percent = offset.indexOf(u'%');
    // Text after the percent sign is cut but the sign itself is kept, so that fraction() still
    // divides by 100. The two alphas multiply: a `stop-opacity` of 0.5 under an alpha of 0.4
    // becomes 0.2.
    return {.offset = fraction(percent < 0 ? offset : offset.left(percent + 1)),
            .colour = SVGUnits::toRgb(SVGUnits::getColor(colour)),
            .alpha = stop.getNumber(u"stop-opacity", 1) * alpha};
}

} // namespace

template <class Ask>
std::optional<QString> SVGGradient::askSource(Ask ask) const {
    // The qualified call skips the override below, which would come back here for a missing `href`
    // and never end.
    QString href = SVGNode::_getAttribute(u"href", false).value_or(QString());
    if (href.isEmpty())
        href = _xml.attribute(u"href");
    if (href.isEmpty())
        return std::nullopt;
    const SVGNode* source = svgRoot()->getNode(href.startsWith(u'#') ? href.mid(1) : href);
    // Lives until the source has answered, so the hops of a source that asks its own source nest
    // on the same chain. A refused hop counts as a missing value.
    const HrefHop hop(document.hrefChain);
    return source && hop.allowed() ? ask(*source) : std::nullopt;
}

std::optional<QString> SVGGradient::_getAttribute(QStringView name, bool useStyles) const {
    if (auto own = SVGNode::_getAttribute(name, useStyles))
        return own;
    return askSource([&](const SVGNode& source) { return source.getStyleOrAttr(name, false); });
}

std::optional<QString> SVGGradient::_getStyle(QStringView name) const {
    if (auto own = SVGNode::_getStyle(name))
        return own;
    return askSource([&](const SVGNode& source) { return source.getStyle(name); });
}

// An absent or unknown value pads.
Gradient::Spread SVGGradient::getSpreadMethod() const {
    const auto method = getAttribute(u"spreadMethod");
    if (method == u"reflect")
        return Gradient::Spread::Reflect;
    return method == u"repeat" ? Gradient::Spread::Repeat : Gradient::Spread::Pad;
}

std::vector<Gradient::Stop> SVGGradient::getStopData(SVGNode& node, double alpha) {
    // Stops are not merged along the chain: once `href` leads to a gradient and the hop is
    // allowed, the `stop` children of this one are ignored.
    if (auto* source = dynamic_cast<SVGGradient*>(svgRoot()->getNodeByHref(getAttribute(u"href")))) {
        if (const HrefHop hop(document.hrefChain); hop.allowed())
            return source->getStopData(*source, alpha);
    }

    // The display keeps a gradient as a table of this many colours.
    constexpr std::size_t MAX_STOPS = 1024;
    std::vector<Gradient::Stop> stops;
    for (SVGNode* child : _svgChildren) {
        if (!child->as<SVGStopNode>())
            continue;
        // Tested before a stop is read, so a full list or a spent budget keeps the stops read so
        // far and drops the rest.
        if (stops.size() == MAX_STOPS || !document.budget.spend(RenderBudget::XML_ITEM))
            break;
        if (const QString id = child->id(); !id.isEmpty())
            svgRoot()->addReference(node, id);
        stops.push_back(readStop(*child, *this, alpha));
    }
    return stops;
}

Gradient SVGGradient::paintFor(SVGNode& node, Gradient::Type type, double alpha) {
    return {.type = type,
            .stops = getStopData(node, alpha),
            .matrix = getMatrix(node),
            .spread = getSpreadMethod()};
}

// Without `gradientUnits` the answer is no, and coordinates are fractions of the node's box.
bool SVGGradient::inUserSpace() const {
    return getAttribute(u"gradientUnits", {.inherit = false}) == u"userSpaceOnUse";
}

QString SVGGradient::ownValue(QStringView name, const QString& fallback) const {
    return getAttribute(name, {.inherit = false}).value_or(fallback);
}

double SVGGradient::coordinate(const SVGNode& node, const QString& text, Qt::Orientation direction) const {
    // Not rounded to whole units: drawing programs place gradients with fractions of a unit under a large
    // `gradientTransform`.
    return inUserSpace() ? node.resolveLength(text, direction) : fraction(text);
}

QTransform SVGGradient::placed(const QTransform& matrix, SVGNode& node) const {
    const auto corner = cornerOfRoundShape(node);
    QPointF offset;
    // In user space the node's own `x` and `y` are taken off to reach its draw sprite, except for
    // round shapes. Fractions of the box count from its corner, so there the corner is added
    // instead.
    if (inUserSpace())
        offset = corner ? QPointF() : -node.getPoint(u"x", u"y");
    else if (corner)
        offset = *corner;
    else if (node.as<SVGOutlineNode>())
        offset = {node.bounds().xMin, node.bounds().yMin};
    // The shift comes last, so that `gradientTransform` neither scales nor turns it.
    return parseTransform(ownValue(u"gradientTransform", {}), matrix) * shift(offset);
}

void SVGLinearGradient::beginGradientFill(SVGNode& node) {
    // A box without area would flatten a box-relative matrix to nothing. The fill is skipped in
    // user space too.
    if (node.bounds().width() == 0 || node.bounds().height() == 0)
        return;
    const Gradient paint = paintFor(node, Gradient::Type::Linear, 1);
    Graphics& graphics = node.drawSprite()->graphics();
    // A lone stop is painted as a plain colour; without stops the graphics are left untouched.
    if (paint.stops.size() == 1)
        graphics.beginFill(paint.stops[0].colour, paint.stops[0].alpha);
    else if (!paint.stops.empty())
        graphics.beginGradientFill(paint);
}

void SVGLinearGradient::lineGradientStyle(SVGNode& node, double alpha) {
    const Gradient paint = paintFor(node, Gradient::Type::Linear, alpha);
    Graphics& graphics = node.drawSprite()->graphics();
    // This sets the line anew, so the width has to be given again.
    if (paint.stops.size() == 1)
        graphics.lineStyle({node.getNumber(u"stroke-width"), paint.stops[0].colour, paint.stops[0].alpha});
    else if (!paint.stops.empty())
        graphics.lineGradientStyle(paint);
}

QTransform SVGLinearGradient::getMatrix(SVGNode& node) {
    const QPointF from(coordinate(node, ownValue(u"x1", "0%"), Qt::Horizontal),
                       coordinate(node, ownValue(u"y1", "0%"), Qt::Vertical));
    const QPointF to(coordinate(node, ownValue(u"x2", "100%"), Qt::Horizontal),
                     coordinate(node, ownValue(u"y2", "0%"), Qt::Vertical));
    const QPointF run = to - from;
    // As the square is centred on the origin, stretching it to the length of the run and moving it
    // to the midpoint puts its ends on the two points. From (10, 0) to (50, 0) it becomes 40 long,
    // centred on x = 30.
    if (inUserSpace())
        return placed(scaling(length(run) / Gradient::SIDE, 1) * turnTowards(run) * shift((from + to) / 2),
                      node);

    // The square is first moved into 0 to 1, so that stretching it keeps its start at the origin.
    // With `x1` at 25% and `x2` at 75% it becomes 0.5 long and starts at 0.25; a box 200 wide then
    // makes that 50 to 150, before placed() adds its steps.
    const QTransform inUnitBox = scaling(1 / Gradient::SIDE, 1 / Gradient::SIDE) * translation(0.5, 0.5) *
                                 scaling(length(run), 1) * turnTowards(run) * shift(from);
    return placed(inUnitBox * scaling(node.bounds().width(), node.bounds().height()), node);
}

Gradient SVGRadialGradient::radialPaint(SVGNode& node, double alpha) {
    std::vector<Gradient::Stop> stops = getStopData(node, alpha);
    const Circle circle = circleFor(node);
    return {.type = Gradient::Type::Radial,
            .stops = std::move(stops),
            .matrix = circle.matrix,
            .spread = getSpreadMethod(),
            .focalPoint = circle.focalLen};
}

void SVGRadialGradient::beginGradientFill(SVGNode& node) {
    // A single stop still goes through as a gradient here; just an empty list leaves the graphics
    // untouched.
    if (const Gradient paint = radialPaint(node, 1); !paint.stops.empty())
        node.drawSprite()->graphics().beginGradientFill(paint);
}

void SVGRadialGradient::lineGradientStyle(SVGNode& node, double alpha) {
    if (const Gradient paint = radialPaint(node, alpha); !paint.stops.empty())
        node.drawSprite()->graphics().lineGradientStyle(paint);
}

SVGRadialGradient::Circle SVGRadialGradient::circleFor(SVGNode& node) const {
    const QString cx = ownValue(u"cx", "50%");
    const QString cy = ownValue(u"cy", "50%");
    const QPointF centre(coordinate(node, cx, Qt::Horizontal), coordinate(node, cy, Qt::Vertical));
    // Without `fx` and `fy` the focus falls on the centre, so the focal distance is 0 and nothing
    // turns.
    const QPointF focus(coordinate(node, ownValue(u"fx", cx), Qt::Horizontal),
                        coordinate(node, ownValue(u"fy", cy), Qt::Vertical));
    const double radius = coordinate(node, ownValue(u"r", "50%"), Qt::Horizontal);
    const double scale = 2 * radius / Gradient::SIDE;
    // The paint holds the focus as a distance along one axis, so its direction goes into the
    // matrix as a turn. The side of the square becomes the diameter. With the centre and `r` at
    // 50% and `fx` at 75%, the distance is 0.25 / 0.5 = 0.5.
    const QTransform circle = scaling(scale, scale) * turnTowards(focus - centre) * shift(centre);
    // Scaling by the box makes the circle an ellipse when the box is not square: `r` at 50%
    // reaches 100 across and 50 down in a box of 200 by 100.
    return {.matrix = placed(inUserSpace() ? circle
                                           : circle * scaling(node.bounds().width(), node.bounds().height()),
                             node),
            .focalLen = length(focus - centre) / radius};
}

} // namespace qm
