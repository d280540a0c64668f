/*
 * Reads an SVG document into a flat list of marks. The element tree is walked depth first, each
 * element deriving its paint from a copy of what its parent passes down, so siblings cannot affect
 * each other. A shape's outline is mapped to working coordinates and becomes an area for its fill,
 * then a line or a second area for its stroke. Tints, if the style asks for them, are put beneath
 * everything at the end.
 */
#include "library/pictures/SourceReader.h"

#include "library/pictures/Tints.h"
#include "svg/utils/PathBuilder.h"
#include "svg/utils/SVGUnits.h"
#include "svg/utils/TransformParser.h"

#include <QPainterPathStroker>
#include <QPen>

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace qm::library {

namespace {

/// Shapes are enlarged as they are read, since QPainterPath's own tolerances suit pixels, not icon units.
constexpr double WORKING_SCALE = 32;
/// A coloured line wider than this, in the source's units, is the artist's way of painting an area.
constexpr double WIDEST_COLOURED_LINE = 2.5;

/// What an element inherits.
struct Paint {
    QTransform transform = QTransform::fromScale(WORKING_SCALE, WORKING_SCALE);
    std::optional<QRgb> fill = INK;
    // Without a value nothing is stroked, as with `fill`.
    std::optional<QRgb> stroke;
    // In the element's own units; `addShape` applies the scale of the transform.
    double width = 1;
    Qt::FillRule rule = Qt::WindingFill;
    Qt::PenCapStyle cap = Qt::FlatCap;
};

QString text(pugi::xml_node node, const char* attribute) {
    return QString::fromUtf8(node.attribute(attribute).value());
}

double number(pugi::xml_node node, const char* attribute, double absent = 0) {
    return node.attribute(attribute) ? SVGUnits::parseNum(text(node, attribute)) : absent;
}

/// Paint that is mostly see-through is a shadow, and is left out; the rest becomes opaque.
void readColour(pugi::xml_node node, const char* attribute, const char* opacity,
                std::optional<QRgb>& colour) {
    // A missing attribute leaves the inherited colour alone. The two opacities multiply, so 0.8
    // and 0.6 give 0.48 and the paint is dropped.
    const QString value = text(node, attribute);
    if (value == "none" || number(node, opacity, 1) * number(node, "opacity", 1) < 0.5)
        colour.reset();
    else if (!value.isEmpty())
        colour = INK | (value == "currentColor" ? 0 : SVGUnits::toRgb(SVGUnits::getColor(value)));
    // One exact value for all near blacks lets a stroke and a fill that differ only slightly
    // compare as equal later.
    if (colour && isInk(*colour))
        colour = INK;
}

Paint paintOf(pugi::xml_node node, Paint paint) {
    // Qt applies the left factor first, so the element's own transform acts before its parents'
    // ones.
    paint.transform = TransformParser::parseTransform(text(node, "transform")) * paint.transform;
    readColour(node, "fill", "fill-opacity", paint.fill);
    readColour(node, "stroke", "stroke-opacity", paint.stroke);
    paint.width = number(node, "stroke-width", paint.width);
    if (node.attribute("fill-rule"))
        paint.rule = text(node, "fill-rule") == "evenodd" ? Qt::OddEvenFill : Qt::WindingFill;
    if (node.attribute("stroke-linecap"))
        paint.cap = text(node, "stroke-linecap") == "round" ? Qt::RoundCap : Qt::FlatCap;
    return paint;
}

QPainterPath pathOfData(const QString& data) {
    Extent unused;
    const GraphicsPath parsed = PathBuilder::build(data, unused);
    auto value = parsed.data.begin();
    const auto nextPoint = [&value] {
        value += 2;
        return QPointF(value[-2], value[-1]);
    };
    QPainterPath path;
    for (const PathCommand command : parsed.commands) {
        // The points are taken before any check, since a skipped command must still use up its
        // coordinates or all later ones would shift. A curve takes two, its control and its end,
        // and the others take one.
        const QPointF first = nextPoint();
        const QPointF last = command == PathCommand::CurveTo ? nextPoint() : first;
        // The sum is not finite if any of the four coordinates is not.
        if (!std::isfinite(first.manhattanLength() + last.manhattanLength()))
            continue;
        if (command == PathCommand::MoveTo)
            path.moveTo(first);
        else if (command == PathCommand::CurveTo)
            path.quadTo(first, last);
        else // QPainterPath drops a line without length, which is how the sets draw a dot.
            path.lineTo(last == path.currentPosition() ? last + QPointF(1e-4, 0) : last);
    }
    return path;
}

QPainterPath outlineOf(pugi::xml_node node) {
    const std::string_view kind = node.name();
    const auto at = [node](const char* x, const char* y) {
        return QPointF(number(node, x), number(node, y));
    };
    // Each radius falls back on the other: a circle's `r` ends up in both, and a rectangle with
    // only `rx` gets equally round corners.
    const double rx = number(node, "rx", number(node, "ry", number(node, "r")));
    const double ry = number(node, "ry", rx);
    QPainterPath path;
    // SVG reads further pairs after an M as lines, so a list of points becomes path data with one
    // letter in front. Other kinds of element keep the empty path, which `add` then ignores.
    if (kind == "path")
        path = pathOfData(text(node, "d"));
    else if (kind == "polyline" || kind == "polygon")
        path = pathOfData('M' + text(node, "points") + (kind == "polygon" ? "Z" : ""));
    else if (kind == "line")
        path.addPolygon(QList{at("x1", "y1"), at("x2", "y2") + QPointF(1e-4, 0)});
    else if (kind == "circle" || kind == "ellipse")
        path.addEllipse(at("cx", "cy"), rx, ry);
    else if (kind == "rect")
        path.addRoundedRect({at("x", "y"), at("x", "y") + at("width", "height")}, rx, ry);
    return path;
}

bool enclosesAnArea(const QPainterPath& path) {
    // One subpath with some width and height is enough; a lone straight piece has too few points
    // and would only yield an invisible fill.
    return std::ranges::any_of(path.toSubpathPolygons(), [](const QPolygonF& polygon) {
        return polygon.size() > 2 && !polygon.boundingRect().isEmpty();
    });
}

class Flattener {
public:
    // The whole walk happens here, so the drawing is complete once the object exists.
    // `takeDrawing` moves it out and is meant for a single call.
    Flattener(pugi::xml_node root, const SetStyle& style) : _root(root), _style(style) { add(root, {}); }

    Drawing takeDrawing() { return std::move(_drawing); }

private:
    void add(pugi::xml_node node, const Paint& inherited) {
        if (text(node, "display") == "none")
            return;
        const Paint paint = paintOf(node, inherited);
        const std::string_view kind = node.name();
        if (kind == "svg" || kind == "g") {
            for (const pugi::xml_node child : node.children())
                add(child, paint);
        } else if (kind == "use") {
            // Drops the leading #, so "#eye" looks for "eye". The element found inherits from the
            // `use`, not from its own parents. If none is found, the null node has an empty name
            // and adds nothing.
            const QString id = text(node, "href").mid(1);
            add(_root.find_node([&](pugi::xml_node other) { return text(other, "id") == id; }), paint);
        } else if (QPainterPath path = paint.transform.map(outlineOf(node)); !path.isEmpty()) {
            path.setFillRule(paint.rule);
            addShape(path, paint);
        }
    }

    void addShape(const QPainterPath& path, const Paint& paint) {
        // The fill goes first so that the stroke lies over it.
        if (paint.fill && enclosesAnArea(path))
            _drawing.push_back({path, *paint.fill});
        if (!paint.stroke || paint.width <= 0)
            return;
        // The root of the determinant is the mean scale: at the plain working scale it is the root
        // of 1024, so a width of 2 becomes 64. The absolute value allows for mirroring.
        const double width = paint.width * std::sqrt(std::abs(paint.transform.determinant()));
        if (isInk(*paint.stroke)) {
            // A dot keeps most of its size, or eyes and full stops would fade away.
            const QRectF bounds = path.boundingRect();
            // At a width of 64 the limit is 8, far above the tiny nudge that dots are given. With
            // an outline scale of 0.25 a dot keeps half its width, other lines a quarter.
            const bool isDot = bounds.width() + bounds.height() < width / 8;
            _drawing.push_back(
                {path, INK, width * (isDot ? std::sqrt(_style.outlineScale) : _style.outlineScale)});
        } else if (paint.stroke == paint.fill || paint.width > WIDEST_COLOURED_LINE) {
            // The stroke's own outline becomes a filled area, so this mark has no width and does
            // not count as a line.
            const QPainterPathStroker stroker(
                QPen(Qt::black, width, Qt::SolidLine, paint.cap, Qt::RoundJoin));
            _drawing.push_back({stroker.createStroke(path), *paint.stroke});
        } else {
            // A thin coloured line stays a line, and `outlineScale` does not apply to it.
            _drawing.push_back({path, *paint.stroke, width});
        }
    }

    // Kept for looking up the targets of `use`; it is a handle into the document, which must
    // outlive this object.
    pugi::xml_node _root;
    SetStyle _style;
    Drawing _drawing;
};

} // namespace

// Throws if the XML cannot be parsed or if no mark results, so a returned drawing is never empty.
Drawing readDrawing(const QByteArray& svg, const SetStyle& style) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(svg.constData(), std::size_t(svg.size()));
        !result)
        throw std::runtime_error(result.description());
    Drawing drawing = Flattener(document.document_element(), style).takeDrawing();
    if (drawing.empty())
        throw std::runtime_error("nothing is painted");
    if (style.tint) {
        // The tints are worked out from the finished marks and inserted at the front, the lowest
        // place, so they cover none of them.
        const Drawing areas = tintsFor(drawing, *style.tint);
        drawing.insert(drawing.begin(), areas.begin(), areas.end());
    }
    return drawing;
}

} // namespace qm::library
