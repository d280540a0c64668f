/*
 * Curves the shallow bends of polylines and cuts polylines into near-even steps, as two
 * independent operations. Both first drop consecutive equal points, since a side without length
 * has no direction. Both need at least one point.
 */
#include "Strokes.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace qm::fontPacker {
namespace {

constexpr double CORNER_DEGREES = 62;
/// How far from a bend its rounding may reach, in pixels.
constexpr double LONGEST_ROUNDING = 4;
constexpr int POINTS_PER_BEND = 6;
/// A point where the line has turned this far since the last one is kept, however near it is.
constexpr double VISIBLE_TURN_DEGREES = 12;

double turnBetween(const QLineF& first, const QLineF& second) {
    const double angle = first.angleTo(second);
    // angleTo counts one way round, so a 30-degree turn may read as 330.
    return std::min(angle, 360 - angle);
}

QPointF roundingEnd(QPointF bend, QPointF neighbour) {
    const QLineF side(bend, neighbour);
    // Half a side at most keeps neighbouring roundings from overlapping: on a side of 20 this goes
    // 4 along, on one of 6 only 3.
    return side.pointAt(std::min(0.5, LONGEST_ROUNDING / side.length()));
}

QPolygonF withoutRepeats(QPolygonF stroke) {
    stroke.erase(std::unique(stroke.begin(), stroke.end()), stroke.end());
    return stroke;
}

} // namespace

QPolygonF smoothed(const QPolygonF& stroke) {
    const QPolygonF points = withoutRepeats(stroke);
    QPolygonF result{points.first()};
    for (qsizetype i = 1; i + 1 < points.size(); ++i) {
        const QPointF bend = points[i];
        if (turnBetween({points[i - 1], bend}, {bend, points[i + 1]}) > CORNER_DEGREES) {
            result << bend;
            continue;
        }
        const QLineF in(roundingEnd(bend, points[i - 1]), bend);
        const QLineF out(bend, roundingEnd(bend, points[i + 1]));
        for (int k = 0; k <= POINTS_PER_BEND; ++k) {
            const double t = double(k) / POINTS_PER_BEND;
            // This traces a quadratic curve with the bend as its control point.
            result << QLineF(in.pointAt(t), out.pointAt(t)).pointAt(t);
        }
    }
    return result << points.last();
}

QPolygonF evenlyStepped(const QPolygonF& stroke, double step) {
    const QPolygonF points = withoutRepeats(stroke);
    QPolygonF result{points.first()};
    for (qsizetype i = 1; i < points.size(); ++i) {
        const QLineF chord(result.last(), points[i]);
        if (i + 1 < points.size()) {
            const QLineF next(points[i], points[i + 1]);
            // The chord's start stays put, so the next chord spans the skipped point.
            if (chord.length() + next.length() < step && turnBetween(chord, next) < VISIBLE_TURN_DEGREES)
                continue;
        }
        // With step 2, a chord of 7 gives 4 steps of 1.75.
        const int steps = std::max(1, int(std::lround(chord.length() / step)));
        for (int k = 1; k <= steps; ++k)
            result << chord.pointAt(double(k) / steps);
    }
    return result;
}

} // namespace qm::fontPacker
