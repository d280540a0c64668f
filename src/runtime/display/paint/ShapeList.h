#pragma once

#include "runtime/display/Graphics.h"
#include "runtime/display/paint/Geometry.h"

#include <QBrush>
#include <QPainterPath>

namespace qm {

/// One filled area or one line of a vector drawing.
struct Shape {
    QPainterPath path;
    QBrush brush;
    /// When false, a bitmap fill shows its image once.
    bool tiled = true;
    /// Absent for a fill.
    std::optional<LineStyle> line;
    /// What painting it may touch; absent while nothing has been drawn.
    Geometry::Extent reach;

    /// Whether stroking it piece by piece covers the same as stroking it whole.
    bool divisible() const;
};

/// What a `Graphics` has drawn, in painting order.
class ShapeList {
public:
    /// A moment in the life of a list, for painting only what came after it.
    struct Progress {
        quint64 epoch = 0;
        quint64 segments = 0;
        /// The first shape that could still grow, and how many elements its path had.
        size_t shape = 0;
        int element = 0;
        /// False when growth may uncover pixels or move caps, as that of an open fill can.
        bool resumable = true;
    };

    ShapeList();

    const std::vector<Shape>& all() const { return _shapes; }
    const Geometry::Extent& extent() const { return _extent; }
    const Geometry::Extent& reach() const { return _reach; }
    Progress progress() const;
    bool contains(QPointF point) const;
    /// The drawing, if it is nothing but one filled upright rectangle.
    std::optional<QRectF> asRectangle() const;

    void beginFill(const QBrush& brush, bool tiled = true);
    void endFill();
    void setWinding(Winding winding);
    const std::optional<LineStyle>& lineStyle() const { return _lineStyle; }
    void setLine(const std::optional<LineStyle>& style, const QBrush& brush = {});

    void moveTo(QPointF to);
    /// A line, or with a `control` point a quadratic curve.
    void drawTo(QPointF to, std::optional<QPointF> control = {});

private:
    void extend(Shape& shape, QPointF to, std::optional<QPointF> control);

    std::vector<Shape> _shapes;
    Geometry::Extent _extent, _reach;
    quint64 _epoch;
    quint64 _segments = 0;

    QPointF _pen;
    /// Whether the pen has jumped since it last drew.
    bool _lifted = true;
    std::optional<LineStyle> _lineStyle;
    QBrush _fillBrush, _lineBrush;
    bool _fillTiled = true;
    Qt::FillRule _fillRule = Qt::OddEvenFill;
    /// The shapes that the pen is adding to. Each is made at its first segment.
    std::optional<size_t> _fill, _line;
};

} // namespace qm
