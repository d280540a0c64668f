/*
 * Walks the outlines of a drawing's areas and makes a darker line where an area meets a
 * contrasting one with no line nearby. An EdgeFinder first turns the drawing into two grids, the
 * visible mark of each cell and its distance to a line, then tests points along the outlines
 * against them. The first grid holds pointers that are compared with the drawing's own marks, so
 * the drawing must stay unchanged while the finder is used.
 */
#include "library/pictures/BareEdges.h"

#include "library/pictures/Grid.h"
#include "library/pictures/Polyline.h"

#include <QColor>
#include <QLineF>

#include <cmath>

namespace qm::library {

namespace {

constexpr double LINE_WIDTH = 8;
constexpr int DARKER_PERCENT = 170;
constexpr double STEP = 3;
/// How far to either side of an edge its colours are read.
constexpr double PROBE = 4;
/// An edge this close to a line already has its outline.
constexpr double NEAR_A_LINE = 11;
constexpr double SHORTEST_EDGE = 36;
/// As a distance between RGB values: above that of a colour and its shade in the artwork sets.
constexpr double CONTRAST = 135;

bool standsOut(const Mark& area, const Mark* beside) {
    // Nothing beside counts as white paper, on which a white area does not show.
    if (!beside)
        return area.colour != qRgb(255, 255, 255);
    const QRgb a = area.colour;
    const QRgb b = beside->colour;
    // Differences of 100, 100 and 0 give about 141 and stand out; three of 70 give about 121 and
    // do not.
    return std::hypot(qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b)) > CONTRAST;
}

class EdgeFinder {
public:
    explicit EdgeFinder(const Drawing& drawing)
        : _visible(visibleMarks(drawing)), _distanceToLine(depthInside(maskWhere([this](QPoint cell) {
              return !_visible.at(cell) || !_visible.at(cell)->isLine();
          }))) {}

    void addLines(const Mark& area, const Polyline& edge, Drawing& lines) const {
        for (double start = 0; start < edge.length(); start += STEP) {
            double end = start;
            while (end < edge.length() && isBare(area, edge, end))
                end += STEP;
            if (end - start >= SHORTEST_EDGE) {
                // The line overruns the bare stretch at both ends, because bareness already stops
                // NEAR_A_LINE short of a line and a gap would remain.
                lines.push_back(
                    lineThrough(between(edge, start - NEAR_A_LINE, end + NEAR_A_LINE), LINE_WIDTH));
                lines.back().colour = QColor(area.colour).darker(DARKER_PERCENT).rgb();
            }
            start = end;
        }
    }

private:
    static QPolygonF between(const Polyline& edge, double start, double end) {
        QPolygonF points;
        for (double distance = start; distance < end; distance += STEP)
            points.append(edge.at(distance));
        return points;
    }

    /// Of two areas that meet, the upper one owns the edge.
    bool isBare(const Mark& area, const Polyline& edge, double distance) const {
        const QPointF point = edge.at(distance);
        if (_distanceToLine.at(cellAt(point)) < NEAR_A_LINE)
            return false;
        QLineF normal = QLineF(edge.at(distance - 1), edge.at(distance + 1)).normalVector();
        normal.setLength(PROBE);
        const QPointF aside(normal.dx(), normal.dy());
        const Mark* one = _visible.at(cellAt(point + aside));
        const Mark* other = _visible.at(cellAt(point - aside));
        if (other == &area)
            std::swap(one, other);
        // The lower address is the earlier, lower mark, so a shared edge is drawn once, for the
        // upper area. The same area on both sides fails this test.
        return one == &area && (!other || other < one) && standsOut(area, other);
    }

    // Declared first because the other grid's initializer reads it.
    Grid<const Mark*> _visible;
    Grid<float> _distanceToLine;
};

} // namespace

Drawing linesAlongBareEdges(const Drawing& drawing) {
    const EdgeFinder finder(drawing);
    Drawing lines;
    for (const Mark& mark : drawing) {
        if (mark.isLine())
            continue;
        for (const Polyline& edge : Polyline::flatten(mark.path))
            finder.addLines(mark, edge, lines);
    }
    return lines;
}

} // namespace qm::library
