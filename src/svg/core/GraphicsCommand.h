#pragma once

#include "runtime/display/GraphicsPath.h"

#include <QLineF>
#include <QRectF>

#include <memory>
#include <variant>

/// What a shape asks to have painted, in its own drawing coordinates.
namespace qm::shape {

/// Shared, because all copies of a glyph have one outline.
struct Path {
    std::shared_ptr<const GraphicsPath> outline;
};

struct Line {
    QLineF line;
};

struct Rect {
    QRectF box;
};

struct RoundedRect {
    QRectF box;
    /// Twice the radii.
    QSizeF corner;
};

struct Circle {
    QPointF centre;
    double radius = 0;
};

struct Ellipse {
    QRectF box;
};

using GraphicsCommand = std::variant<Path, Line, Rect, RoundedRect, Circle, Ellipse>;

/// The outlines that the drawing hand follows: one for most shapes, four for a rectangle (top, right, bottom,
/// left) and none for a rounded one. Stored folios are timed by their number and their points.
std::vector<GraphicsPath> outlinesOf(const GraphicsCommand& command);

} // namespace qm::shape
