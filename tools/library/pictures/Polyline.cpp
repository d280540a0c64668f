/*
 * Keeps points beside their running distances from the start, so that a place on the line is found
 * by binary search. Both lists are filled only by the constructor, which skips points too close to
 * the last one kept and so makes the distances strictly increasing. Paths are flattened into such
 * lines, which can then be cut where they turn sharply.
 */
#include "library/pictures/Polyline.h"

#include <QLineF>
#include <QTransform>

#include <algorithm>

namespace qm::library {

namespace {
constexpr double SAME_POINT = 0.05;
constexpr double CORNER_DEGREES = 28;
constexpr double FLATTENING_SCALE = 8;
} // namespace

Polyline::Polyline(QPolygonF points) : _points{{points.first()}}, _distances{0} {
    for (const QPointF point : std::as_const(points)) {
        const double step = QLineF(_points.last(), point).length();
        if (step > SAME_POINT) {
            _points.append(point);
            _distances.push_back(_distances.back() + step);
        }
    }
}

std::vector<Polyline> Polyline::flatten(const QPainterPath& path) {
    // Qt flattens after applying the matrix, so its tolerance becomes eight times finer once the
    // points are scaled back.
    const QTransform enlarge = QTransform::fromScale(FLATTENING_SCALE, FLATTENING_SCALE);
    std::vector<Polyline> lines;
    for (const QPolygonF& polygon : path.toSubpathPolygons(enlarge))
        lines.emplace_back(enlarge.inverted().map(polygon));
    return lines;
}

QPointF Polyline::at(double distance) const {
    if (distance <= 0)
        return _points.first();
    if (distance >= length())
        return _points.last();
    // With distances 0, 3 and 7, asking for 5 finds the 7, and the point lies (5 - 3) / (7 - 3),
    // or half, along the second piece.
    const auto next = std::ranges::upper_bound(_distances, distance);
    const qsizetype end = next - _distances.begin();
    return QLineF(_points[end - 1], _points[end]).pointAt((distance - next[-1]) / (next[0] - next[-1]));
}

std::vector<Polyline> Polyline::splitAtCorners() const {
    std::vector<Polyline> stretches;
    qsizetype start = 0;
    for (qsizetype i = 1; i + 1 < _points.size(); ++i) {
        // `angleTo` runs from 0 to 360, so a slight turn of 10 degrees may read as 350.
        const double turn = QLineF(_points[i - 1], _points[i]).angleTo(QLineF(_points[i], _points[i + 1]));
        if (std::min(turn, 360 - turn) > CORNER_DEGREES) {
            // The corner point ends this stretch and begins the next, leaving no gap.
            stretches.emplace_back(_points.mid(start, i - start + 1));
            start = i;
        }
    }
    stretches.emplace_back(_points.mid(start));
    return stretches;
}

} // namespace qm::library
