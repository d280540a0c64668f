/*
 * Turns the attributes of the basic shapes into drawing commands and widens the bounds by the
 * points they reach. Each shape replaces its earlier commands, so generating again does not double
 * them. Polylines and polygons share one routine and differ only in whether the outline returns to
 * its start.
 */
#include "svg/nodes/ShapeNodes.h"

#include "svg/utils/NumberScanner.h"
#include "svg/utils/SVGUnits.h"

namespace qm {

void SVGRectNode::generateGraphicsCommands() {
    const QPointF size = getPoint(u"width", u"height");
    const QRectF box(QPointF(), size);
    _bounds.add({});
    _bounds.add(size);

    const auto rx = getAttribute(u"rx");
    const auto ry = getAttribute(u"ry");
    // Even a radius of 0 makes it a rounded one, which has no stroke records.
    if (const auto either = rx ? rx : ry) {
        // A single radius serves both axes: rx of 5 without ry gives radii of 5 and 5. The command
        // takes diameters, here 10 by 10.
        const QSizeF radii(SVGUnits::parseNum(*either), SVGUnits::parseNum(ry.value_or(*either)));
        _graphicsCommands = {shape::RoundedRect{box, radii * 2}};
    } else {
        _graphicsCommands = {shape::Rect{box}};
    }
}

shape::Circle SVGCircleNode::circle() const {
    return {getPoint(u"cx", u"cy"), getLength(u"r", Qt::Horizontal)};
}

QPointF SVGCircleNode::getCircleXY() const {
    const auto [centre, radius] = circle();
    return centre - QPointF(radius, radius);
}

void SVGCircleNode::generateGraphicsCommands() {
    const shape::Circle command = circle();
    const QPointF reach(command.radius, command.radius);
    _bounds.add(command.centre - reach);
    _bounds.add(command.centre + reach);
    _graphicsCommands.clear();
    // A circle of radius 0 paints nothing, but its centre still counts towards the bounds.
    if (command.radius != 0)
        _graphicsCommands.emplace_back(command);
}

QRectF SVGEllipseNode::box() const {
    // Both radii are of the parent's width, as a circle's is.
    const QPointF radii(getLength(u"rx", Qt::Horizontal), getLength(u"ry", Qt::Horizontal));
    return {getPoint(u"cx", u"cy") - radii, QSizeF(radii.x(), radii.y()) * 2};
}

void SVGEllipseNode::generateGraphicsCommands() {
    const QRectF outer = box();
    _bounds.add(outer.topLeft());
    _bounds.add(outer.bottomRight());
    _graphicsCommands.clear();
    // One radius of 0 is enough to leave the ellipse out; its box has widened the bounds already.
    if (outer.width() != 0 && outer.height() != 0)
        _graphicsCommands.emplace_back(shape::Ellipse{outer});
}

void SVGLineNode::generateGraphicsCommands() {
    const QLineF line(getPoint(u"x1", u"y1"), getPoint(u"x2", u"y2"));
    _bounds.add(line.p1());
    _bounds.add(line.p2());
    _graphicsCommands = {shape::Line{line}};
}

void SVGPolylineNode::generateGraphicsCommands() {
    // Cleared before the checks, so a list that cannot be used leaves no old outline behind.
    _graphicsCommands.clear();
    const QString points = getAttribute(u"points").value_or(QString());
    if (!canRead(points))
        return;

    const std::vector<double> values = NumberScanner::numberList(points);
    GraphicsPath outline;
    for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
        const QPointF point(values[i], values[i + 1]);
        _bounds.add(point);
        if (i == 0)
            outline.moveTo(point);
        else
            outline.lineTo(point);
    }
    // An odd count draws nothing at all. For "10,20 30" the point (10, 20) is already in the
    // bounds, and the lone 30 widens them as an x.
    if (values.size() % 2 != 0)
        return _bounds.setXMinMax(values.back());
    if (values.empty())
        return;
    if (isClosed())
        outline.lineTo({values[0], values[1]});
    addOutline(std::move(outline));
}

} // namespace qm
