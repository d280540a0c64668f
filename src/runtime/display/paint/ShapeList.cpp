#include "runtime/display/paint/ShapeList.h"

#include <QPainterPathStroker>

#include <numbers>

namespace qm {
namespace {

quint64 lastEpoch = 0;

/// Where a quadratic curve turns back along one axis; its start if it does not.
double turningPoint(double from, double control, double to) {
    const double t = (from - control) / (from - 2 * control + to);
    return t > 0 && t < 1 ? std::lerp(std::lerp(from, control, t), std::lerp(control, to, t), t) : from;
}

QRectF boxOf(QPointF from, QPointF to, std::optional<QPointF> control) {
    Geometry::Extent box = QRectF(from, from);
    Geometry::include(box, QRectF(to, to));
    if (control) {
        const QPointF turn(turningPoint(from.x(), control->x(), to.x()),
                           turningPoint(from.y(), control->y(), to.y()));
        Geometry::include(box, QRectF(turn, turn));
    }
    return *box;
}

/// How many half widths the corners of a line may stand out from its path.
double overhang(const LineStyle& line) {
    const double caps = line.caps == LineStyle::Caps::Square ? std::numbers::sqrt2 : 1;
    return line.joins == LineStyle::Joins::Miter ? std::max(caps, line.miterLimit) : caps;
}

} // namespace

bool Shape::divisible() const {
    return line && line->caps == LineStyle::Caps::Round && line->joins == LineStyle::Joins::Round;
}

ShapeList::ShapeList() : _epoch(++lastEpoch) {}

ShapeList::Progress ShapeList::progress() const {
    if (_fill)
        return {_epoch, _segments, *_fill, 0, false};
    if (_line)
        return {_epoch, _segments, *_line, _shapes[*_line].path.elementCount(), _shapes[*_line].divisible()};
    return {_epoch, _segments, _shapes.size()};
}

bool ShapeList::contains(QPointF point) const {
    return std::ranges::any_of(_shapes, [point](const Shape& shape) {
        if (!shape.reach || !Geometry::grown(*shape.reach, 0.5, 0.5).contains(point))
            return false;
        if (!shape.line)
            return shape.path.contains(point);
        QPainterPathStroker stroker;
        stroker.setWidth(std::max(1.0, shape.line->width));
        return stroker.createStroke(shape.path).contains(point);
    });
}

std::optional<QRectF> ShapeList::asRectangle() const {
    if (_shapes.size() != 1 || _shapes[0].line || _shapes[0].path.elementCount() != 5)
        return {};
    QPainterPath rectangle;
    rectangle.setFillRule(_shapes[0].path.fillRule());
    rectangle.addRect(*_extent);
    return rectangle == _shapes[0].path ? _extent : std::nullopt;
}

void ShapeList::beginFill(const QBrush& brush, bool tiled) {
    endFill();
    _fillTiled = tiled;
    _fillBrush = brush;
    _fillRule = Qt::OddEvenFill;
    // The lines from here on go over this fill.
    _line.reset();
}

void ShapeList::endFill() {
    _fillBrush = Qt::NoBrush;
    _fill.reset();
}

void ShapeList::setWinding(Winding winding) {
    _fillRule = winding == Winding::NonZero ? Qt::WindingFill : Qt::OddEvenFill;
}

void ShapeList::setLine(const std::optional<LineStyle>& style, const QBrush& brush) {
    _lineStyle = style;
    _lineBrush = brush;
    _line.reset();
}

void ShapeList::moveTo(QPointF to) {
    _pen = to;
    _lifted = true;
}

void ShapeList::drawTo(QPointF to, std::optional<QPointF> control) {
    if (!Geometry::usable(_pen) || !Geometry::usable(to) || (control && !Geometry::usable(*control))) {
        moveTo(to);
        return;
    }
    if (_fillBrush.style() != Qt::NoBrush) {
        if (!_fill) {
            _fill = _shapes.size();
            _shapes.push_back({.brush = _fillBrush, .tiled = _fillTiled});
        }
        _shapes[*_fill].path.setFillRule(_fillRule);
        extend(_shapes[*_fill], to, control);
    }
    if (_lineStyle) {
        if (!_line) {
            _line = _shapes.size();
            _shapes.push_back({.brush = _lineBrush, .line = _lineStyle});
        }
        extend(_shapes[*_line], to, control);
    }
    _pen = to;
    _lifted = false;
    ++_segments;
}

void ShapeList::extend(Shape& shape, QPointF to, std::optional<QPointF> control) {
    const bool starts = _lifted || !shape.reach;
    if (starts)
        shape.path.moveTo(_pen);
    if (starts && shape.line && to == _pen && control.value_or(to) == to)
        shape.path.lineTo(to + QPointF(0.001, 0)); // A path drops a line without length; it is a dot.
    else if (control)
        shape.path.quadTo(*control, to);
    else
        shape.path.lineTo(to);

    const QRectF box = boxOf(_pen, to, control);
    const double half = shape.line ? shape.line->width / 2 : 0;
    const double margin = shape.line ? half * overhang(*shape.line) : 0;
    Geometry::include(_extent, Geometry::grown(box, half, half));
    Geometry::include(shape.reach, Geometry::grown(box, margin, margin));
    Geometry::include(_reach, *shape.reach);
}

} // namespace qm
