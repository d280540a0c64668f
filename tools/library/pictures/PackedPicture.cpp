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
    return R"(<path fill=")" + colourName(area) + '"' + rule + R"( d=")" + pathData(area.path, PICTURE_SIDE) +
           "\"/>\n";
}

QByteArray lineElement(const Mark& line, double step, const char* moreAttributes = "") {
    return R"(<path fill="none" stroke=")" + colourName(line) + R"(" stroke-width=")" +
           QByteArray::number(line.width, 'g', 3) + '"' + moreAttributes +
           R"( stroke-linecap="round" stroke-linejoin="round" d=")" + pathData(line.path, step) + "\"/>\n";
}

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
    for (const Mark& mark : drawing)
        svg += mark.isLine() ? lineElement(mark, step) : areaElement(mark);
    for (const Mark& line : colouring)
        svg += lineElement(line, step * COLOURING_PACE, R"( stroke-opacity="0")");
    return svg + "</svg>\n";
}

} // namespace qm::library
