#pragma once

#include <QPointF>

#include <vector>

namespace qm {

/// An outline of moves, lines and quadratic curves.
struct SVGPath {
    enum Command { MOVE_TO = 1, LINE_TO = 2, CURVE_TO = 3 };

    std::vector<int> commands;
    /// x, y for a move or a line; control x, y and then end x, y for a curve.
    std::vector<double> data;

    void moveTo(double x, double y) {
        commands.push_back(MOVE_TO);
        data.insert(data.end(), {x, y});
    }
    void lineTo(double x, double y) {
        commands.push_back(LINE_TO);
        data.insert(data.end(), {x, y});
    }
    void curveTo(double controlX, double controlY, double x, double y) {
        commands.push_back(CURVE_TO);
        data.insert(data.end(), {controlX, controlY, x, y});
    }
};

} // namespace qm
