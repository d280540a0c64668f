#include "library/pictures/PackedPicture.h"

#include "library/pictures/BareEdges.h"
#include "library/pictures/CentreLines.h"
#include "library/pictures/Colouring.h"
#include "library/pictures/PathData.h"
#include "library/pictures/Polyline.h"

#include <QColor>
#include <QTransform>

#include <algorithm>

namespace qm::library {

namespace {

/// Room at the square's edge for the fine lines that are added, and for the control points of curves.
constexpr double MARGIN = 12;
/// The plotter gives every command the same time, so their length is the hand's speed.
constexpr double COMMANDS_WANTED = 240;
constexpr double SHORTEST_STEP = 14;
constexpr double LONGEST_STEP = 80;
/// People colour in faster than they draw.
constexpr double COLOURING_PACE = 1.5;
/// The plotter gives up when its time is over, which for the shortest sentence can be this share of the
/// commands before the end.
constexpr double UNPLOTTED_SHARE = 0.05;
constexpr auto INVISIBLE = R"( stroke-opacity="0")";

QRectF boundsOf(const Drawing& drawing) {
    QRectF bounds;
    for (const Mark& mark : drawing) {
        const double half = mark.width / 2;
        bounds |= mark.path.boundingRect().adjusted(-half, -half, half, half);
    }
    return bounds;
}

Drawing fittedToSquare(Drawing drawing) {
    const QRectF bounds = boundsOf(drawing);
    const double scale = (PICTURE_SIDE - 2 * MARGIN) / std::max(bounds.width(), bounds.height());
    QTransform place = QTransform::fromTranslate(PICTURE_SIDE / 2, PICTURE_SIDE / 2);
    place.scale(scale, scale).translate(-bounds.center().x(), -bounds.center().y());
    for (Mark& mark : drawing) {
        mark.path = place.map(mark.path);
        mark.width *= scale;
    }
    return drawing;
}

double lengthOfLines(const Drawing& drawing) {
    double length = 0;
    for (const Mark& mark : drawing) {
        if (mark.isLine()) {
            for (const Polyline& line : Polyline::flatten(mark.path))
                length += line.length();
        }
    }
    return length;
}

QByteArray colourName(const Mark& mark) {
    return QColor(mark.colour).name().toLatin1();
}

QByteArray areaElement(const Mark& area) {
    const char* rule = area.path.fillRule() == Qt::OddEvenFill ? R"( fill-rule="evenodd")" : "";
    return R"(<path fill=")" + colourName(area) + '"' + rule + R"( d=")" + pathData(area, PICTURE_SIDE) +
           "\"/>\n";
}

/// Writes the elements for lines, and keeps track of what the plotter will make of them.
class LineWriter {
public:
    QByteArray element(const Mark& line, double step, const char* moreAttributes = "") {
        const QByteArray data = pathData(line, step);
        _commands += data.count('M') + data.count('L') + data.count('Q');
        _end = line.path.currentPosition();
        _width = line.width;
        return R"(<path fill="none" stroke=")" + colourName(line) + R"(" stroke-width=")" +
               QByteArray::number(line.width, 'g', 3) + '"' + moreAttributes +
               R"( stroke-linecap="round" stroke-linejoin="round" d=")" + data + "\"/>\n";
    }

    /// A scribble where the last line ended, which nobody misses when the plotter cuts it short.
    Mark closingScribble(double step) const {
        const auto inwards = [step](double at) { return at + (at < PICTURE_SIDE / 2 ? step : -step) / 2; };
        QPolygonF points;
        for (int i = 0; i <= double(_commands) * UNPLOTTED_SHARE + 1; ++i)
            points << (i % 2 ? QPointF(inwards(_end.x()), inwards(_end.y())) : _end);
        return lineThrough(points, _width);
    }

private:
    qsizetype _commands = 0;
    QPointF _end;
    double _width = 0;
};

void append(Drawing& drawing, const Drawing& more) {
    drawing.insert(drawing.end(), more.begin(), more.end());
}

} // namespace

QByteArray packPicture(const Drawing& source) {
    Drawing drawing = fittedToSquare(source);
    append(drawing, centreLinesOfInk(drawing));
    append(drawing, linesAlongBareEdges(drawing));
    const Drawing colouring = colouringLines(drawing);
    const double travel = lengthOfLines(drawing) + lengthOfLines(colouring) / COLOURING_PACE;
    const double step = std::clamp(travel / COMMANDS_WANTED, SHORTEST_STEP, LONGEST_STEP);

    // The first path is clear and has no line: it only makes the picture measure as the whole square.
    QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="SIDE" height="SIDE">
<path fill="#ffffff" fill-opacity="0" d="M0 0LSIDE 0LSIDE SIDEL0 SIDEL0 0"/>
)";
    svg.replace("SIDE", QByteArray::number(PICTURE_SIDE));
    LineWriter lines;
    for (const Mark& mark : drawing)
        svg += mark.isLine() ? lines.element(mark, step) : areaElement(mark);
    for (const Mark& line : colouring)
        svg += lines.element(line, step * COLOURING_PACE, INVISIBLE);
    svg += lines.element(lines.closingScribble(step), step, INVISIBLE);
    return svg + "</svg>\n";
}

} // namespace qm::library
