/*
 * Converts an arc from its end points to its centre form, and works from that form to draw it or
 * find its extremes. Both uses call computeSvgArc first, so they agree on enlarged radii and on
 * direction. An arc without radius or length becomes NaN there, which makes the later comparisons
 * fail, so it yields no curves and no points.
 */
#include "svg/utils/EllipticalArc.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qm {

namespace {

constexpr double DEGREES_PER_SEGMENT = 45;

/// The signed angle from one vector to another, in degrees.
double angleBetween(QPointF from, QPointF to) {
    const double lengths = std::hypot(from.x(), from.y()) * std::hypot(to.x(), to.y());
    // Rounding can push the cosine of a half turn just below -1.
    const double angle =
        qRadiansToDegrees(std::acos(std::clamp(QPointF::dotProduct(from, to) / lengths, -1.0, 1.0)));
    // The sign of the cross product gives the direction: from (1, 0) to (0, 1) is +90, the other
    // way round -90.
    return from.x() * to.y() - from.y() * to.x() < 0 ? -angle : angle;
}

QPointF rotated(QPointF point, double degrees) {
    const double cos = std::cos(qDegreesToRadians(degrees));
    const double sin = std::sin(qDegreesToRadians(degrees));
    return {cos * point.x() - sin * point.y(), sin * point.x() + cos * point.y()};
}

/// The point of the ellipse at an angle in radians, pushed outwards from the centre by `reach`.
QPointF pointAt(const EllipticalArc::Centred& arc, double angle, double reach = 1) {
    const QPointF onAxes(arc.radius * std::cos(angle), arc.yRadius * std::sin(angle));
    return QPointF(arc.cx, arc.cy) + reach * rotated(onAxes, arc.xAxisRotation);
}

} // namespace

EllipticalArc::Centred EllipticalArc::computeSvgArc(const Endpoints& arc) {
    // The start as seen from the middle of the chord, turned onto the axes of the ellipse. The end
    // is then its exact opposite, which toEnd relies on.
    const QPointF half = rotated((arc.start - arc.end) / 2, -arc.rotation);
    const double x2 = half.x() * half.x();
    const double y2 = half.y() * half.y();

    double rx = std::abs(arc.rx);
    double ry = std::abs(arc.ry);
    // Radii too short to span the chord grow by one common factor. For ends 20 apart and radii of
    // 5 the shortfall is 4, so both become 10.
    if (const double shortfall = x2 / (rx * rx) + y2 / (ry * ry); shortfall > 1) {
        rx *= std::sqrt(shortfall);
        ry *= std::sqrt(shortfall);
    }

    const double spread = rx * rx * y2 + ry * ry * x2;
    const double quotient = (rx * rx * ry * ry - spread) / spread;
    // The sign picks one of the two possible centres. Just after the radii have grown, rounding
    // can take the quotient below 0, where the root would be NaN.
    const double factor = (arc.largeArc == arc.sweep ? -1 : 1) * std::sqrt(quotient < 0 ? 0 : quotient);
    const QPointF offset(factor * rx * half.y() / ry, -factor * ry * half.x() / rx);
    const QPointF centre = (arc.start + arc.end) / 2 + rotated(offset, arc.rotation);

    const QPointF toStart((half.x() - offset.x()) / rx, (half.y() - offset.y()) / ry);
    const QPointF toEnd((-half.x() - offset.x()) / rx, (-half.y() - offset.y()) / ry);
    double sweep = angleBetween(toStart, toEnd);
    // The angle lies between -180 and 180, so the flag may call for the other way round: 90
    // against the sweep becomes -270.
    if (!arc.sweep && sweep > 0)
        sweep -= 360;
    else if (arc.sweep && sweep < 0)
        sweep += 360;

    return {.x = arc.end.x(),
            .y = arc.end.y(),
            .startAngle = std::fmod(angleBetween({1, 0}, toStart), 360),
            .arc = std::fmod(sweep, 360),
            .radius = rx,
            .yRadius = ry,
            .xAxisRotation = arc.rotation,
            .cx = centre.x(),
            .cy = centre.y()};
}

void EllipticalArc::drawArc(const Endpoints& arc, GraphicsPath& path) {
    const Centred centred = computeSvgArc(arc);
    // An arc of 100 degrees gives 3 segments of a third each, rather than two of 45 and a short
    // rest.
    const double segments = std::ceil(std::abs(centred.arc) / DEGREES_PER_SEGMENT);
    const double step = qDegreesToRadians(centred.arc / segments);
    double angle = qDegreesToRadians(centred.startAngle);
    for (int i = 0; i < segments; ++i) {
        angle += step;
        // The tangents at both ends of a segment meet at its middle angle, 1 / cos(step / 2) out
        // from the centre: about 1.08 for 45 degrees.
        const QPointF control = pointAt(centred, angle - step / 2, 1 / std::cos(step / 2));
        const QPointF end = pointAt(centred, angle);
        path.curveTo(control, end);
    }
}

std::vector<QPointF> EllipticalArc::extremes(const Endpoints& arc) {
    constexpr double PI = std::numbers::pi;
    const Centred centred = computeSvgArc(arc);
    const double tilt = qDegreesToRadians(centred.xAxisRotation);
    // Here the x coordinate stops growing or shrinking, and again half a turn on. The next line
    // does the same for y.
    const double widest = std::atan2(-centred.yRadius * std::sin(tilt), centred.radius * std::cos(tilt));
    const double tallest = std::atan2(centred.yRadius * std::cos(tilt), centred.radius * std::sin(tilt));
    const double lowerEnd = qDegreesToRadians(std::min(centred.startAngle, centred.startAngle + centred.arc));

    std::vector<QPointF> points;
    for (const double angle : {widest, widest + PI, tallest, tallest + PI}) {
        // Measures how far the angle lies past the lower end. Adding two full turns keeps the
        // dividend from being negative, since fmod keeps its sign.
        if (std::fmod(angle - lowerEnd + 4 * PI, 2 * PI) < qDegreesToRadians(std::abs(centred.arc)))
            points.push_back(pointAt(centred, angle));
    }
    return points;
}

} // namespace qm
