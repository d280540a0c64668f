/*
 * Converts each kind of shape command into plain outlines, by visiting the variant with an
 * Outliner that collects the paths. Since stored folios depend on the number of outlines and
 * points, splitting a shape differently would shift their timing.
 */
#include "svg/core/GraphicsCommand.h"

#include <array>

namespace qm::shape {
namespace {

GraphicsPath lineOutline(QPointF from, QPointF to) {
    GraphicsPath path;
    path.moveTo(from);
    // The middle is a point of its own: a line from (0, 0) to (10, 0) gets points at x 0, 5 and
    // 10.
    path.lineTo((to - from) * 0.5 + from);
    path.lineTo(to);
    return path;
}

/// Eight curves, from the rightmost point upwards.
GraphicsPath ellipseOutline(QPointF centre, double rx, double ry) {
    constexpr double K = 0.4142;
    constexpr double C = 0.7071;
    static constexpr std::array<std::array<double, 4>, 8> CURVES{{
        {1, -K, C, -C},
        {K, -1, 0, -1},
        {-K, -1, -C, -C},
        {-1, -K, -1, 0},
        {-1, K, -C, C},
        {-K, 1, 0, 1},
        {K, 1, C, C},
        {1, K, 1, 0},
    }};
    // Scales the table to the ellipse: with centre (10, 10), rx 4 and ry 2 the first curve runs
    // from (14, 10) to about (12.83, 8.59).
    const auto at = [&](double x, double y) { return centre + QPointF(x * rx, y * ry); };
    GraphicsPath path;
    path.moveTo(at(1, 0));
    for (const auto& [controlX, controlY, x, y] : CURVES)
        path.curveTo(at(controlX, controlY), at(x, y));
    return path;
}

struct Outliner {
    std::vector<GraphicsPath> outlines;

    // A copy, so that callers can change their outlines without touching the shared one.
    void operator()(const Path& path) { outlines.push_back(*path.outline); }
    void operator()(const Line& line) { outlines.push_back(lineOutline(line.line.p1(), line.line.p2())); }
    void operator()(const RoundedRect&) {}
    void operator()(const Rect& rect) {
        const QRectF& box = rect.box;
        const std::array corners{box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
        // The remainder closes the round: side 3 runs from the bottom left back to corner 0.
        for (std::size_t side = 0; side < corners.size(); ++side)
            outlines.push_back(lineOutline(corners[side], corners[(side + 1) % corners.size()]));
    }
    void operator()(const Circle& circle) {
        outlines.push_back(ellipseOutline(circle.centre, circle.radius, circle.radius));
    }
    void operator()(const Ellipse& ellipse) {
        const QRectF& box = ellipse.box;
        outlines.push_back(ellipseOutline(box.center(), box.width() / 2, box.height() / 2));
    }
};

} // namespace

std::vector<GraphicsPath> outlinesOf(const GraphicsCommand& command) {
    Outliner outliner;
    std::visit(outliner, command);
    return std::move(outliner.outlines);
}

} // namespace qm::shape
