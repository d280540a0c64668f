#pragma once

#include "library/pictures/Drawing.h"

#include <QPoint>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace qm::library {

/// The cells of a coarse raster over the picture's square, for questions that are hard to ask of curves.
/// Cells outside the square read as `T{}`.
template <typename T>
class Grid {
public:
    static constexpr int SIDE = 400;
    static constexpr double CELL = PICTURE_SIDE / SIDE;

    static bool contains(QPoint cell) {
        return cell.x() >= 0 && cell.y() >= 0 && cell.x() < SIDE && cell.y() < SIDE;
    }

    T at(QPoint cell) const { return contains(cell) ? _cells[indexOf(cell)] : T{}; }
    void set(QPoint cell, T value) { _cells[indexOf(cell)] = value; }
    void setRow(QPoint first, int count, T value) { std::fill_n(&_cells[indexOf(first)], count, value); }

private:
    static std::size_t indexOf(QPoint cell) { return std::size_t(cell.y()) * SIDE + std::size_t(cell.x()); }

    std::vector<T> _cells = std::vector<T>(std::size_t(SIDE) * SIDE);
};

using Mask = Grid<std::uint8_t>;

/// Clockwise from the top.
constexpr std::array<QPoint, 8> NEIGHBOURS{
    {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

inline QPointF centreOf(QPoint cell) {
    return (QPointF(cell) + QPointF(0.5, 0.5)) * Mask::CELL;
}

inline QPoint cellAt(QPointF point) {
    return (point / Mask::CELL - QPointF(0.5, 0.5)).toPoint();
}

/// Visits the cells row by row.
template <typename Visit>
void forEachCell(Visit visit) {
    for (int y = 0; y < Mask::SIDE; ++y)
        for (int x = 0; x < Mask::SIDE; ++x)
            visit(QPoint(x, y));
}

template <typename Predicate>
Mask maskWhere(Predicate holds) {
    Mask mask;
    forEachCell([&](QPoint cell) { mask.set(cell, holds(cell)); });
    return mask;
}

/// For each cell, the mark of `drawing` that shows there; null where the paper shows.
Grid<const Mark*> visibleMarks(const Drawing& drawing);

/// For each cell of the mask, the distance in picture units to the nearest cell that is not in it.
Grid<float> depthInside(const Mask& mask);

} // namespace qm::library
