#pragma once

#include "svg/StrokeRecord.h"

#include <QPointF>

#include <vector>

namespace qm {

/// The flat list of pen commands along which a picture is revealed, in the picture's own coordinates.
struct TidyCommand {
    static constexpr int MOVE_TO = 1;
    static constexpr int LINE_TO = 2;
    static constexpr int CURVE_TO = 3;

    /// How many numbers of `data` a command of this code takes.
    static constexpr std::size_t coordinateCount(int code) { return code == CURVE_TO ? 4 : 2; }

    TidyCommand() = default;
    TidyCommand(std::vector<int> codes, std::vector<double> coordinates);

    /// Joins a picture's stroke records. Those without a line width are left out unless `keepAll` is set.
    static TidyCommand createTidyCommand(const std::vector<StrokeRecord>& records, bool keepAll);

    /// The number of commands; with `all` false, of those that have a line width.
    int commandCount(bool all = true) const;
    int countCurves() const;

    /// Works out the bounds, control points and half the line width included. `botRight` only grows.
    void buildTopLeftRight();

    /// Moves every point and leaves the bounds as they are.
    void translate(double dx, double dy);

    std::vector<double> len; ///< Room for the length of each command; the player leaves it empty.
    std::vector<int> commands;
    std::vector<double> line_width; ///< One for each command.
    std::vector<bool> nodeChanges;  ///< One for each command: whether it starts a source path.
    std::vector<double> data;       ///< x, y for a move or a line; control x, y, then end x, y for a curve.
    double theScale = 1;
    int roughHeight = 0;
    int roughWidth = 0;
    QPointF topLeft{-1, -1};
    QPointF botRight;

private:
    void append(const StrokeRecord& record);
};

} // namespace qm
