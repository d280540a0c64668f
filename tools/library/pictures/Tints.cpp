#include "library/pictures/Tints.h"

#include <QPainterPathStroker>

#include <algorithm>

namespace qm::library {

namespace {

constexpr QRgb PALE_YELLOW = 0xFFFFF08C;
constexpr QRgb WHITE = 0xFFFFFFFF;

/// The edges of everything that the lines cover, were they half as wide: areas must reach under the lines.
QList<QPolygonF> edgesOf(const Drawing& lines) {
    QPainterPath covered;
    covered.setFillRule(Qt::WindingFill);
    QPainterPathStroker stroker;
    stroker.setCapStyle(Qt::SquareCap);
    stroker.setJoinStyle(Qt::BevelJoin);
    for (const Mark& line : lines) {
        if (line.isLine()) {
            stroker.setWidth(line.width / 2);
            covered.addPath(stroker.createStroke(line.path));
        }
    }
    return covered.simplified().toSubpathPolygons();
}

double sizeOf(const QPolygonF& polygon) {
    const QRectF bounds = polygon.boundingRect();
    return bounds.width() * bounds.height();
}

} // namespace

Drawing tintsFor(const Drawing& lines, QRgb tint) {
    QList<QPolygonF> edges = edgesOf(lines);
    std::ranges::stable_sort(edges, std::greater{}, sizeOf);
    const QRgb second = qRed(tint) > qBlue(tint) ? WHITE : PALE_YELLOW;
    Drawing areas;
    for (auto edge = edges.cbegin(); edge != edges.cend(); ++edge) {
        // From the outside in, edges lead onto a line and off it by turns.
        const auto around = std::count_if(edges.cbegin(), edge, [edge](const QPolygonF& larger) {
            return larger.containsPoint(edge->first(), Qt::OddEvenFill);
        });
        if (around % 2 == 1) {
            areas.push_back(lineThrough(*edge, 0));
            areas.back().colour = around % 4 == 1 ? tint : second;
        }
    }
    return areas;
}

} // namespace qm::library
