#pragma once

#include <QPointF>

#include <vector>

namespace qm {

enum class PathCommand : int { MoveTo = 1, LineTo = 2, CurveTo = 3 };

enum class Winding { EvenOdd, NonZero };

/// An outline of moves, lines and quadratic curves.
struct GraphicsPath {
    std::vector<PathCommand> commands;
    /// x and y for a move or a line; the control point's x and y, then the end's, for a curve.
    std::vector<double> data;
    Winding winding = Winding::EvenOdd;

    void moveTo(QPointF to) {
        commands.push_back(PathCommand::MoveTo);
        data.insert(data.end(), {to.x(), to.y()});
    }

    void lineTo(QPointF to) {
        commands.push_back(PathCommand::LineTo);
        data.insert(data.end(), {to.x(), to.y()});
    }

    void curveTo(QPointF control, QPointF to) {
        commands.push_back(PathCommand::CurveTo);
        data.insert(data.end(), {control.x(), control.y(), to.x(), to.y()});
    }
};

} // namespace qm
