/*
 * Paints a drawing onto the coarse raster to learn which mark shows in each cell, and measures how
 * deep the cells of a mask lie. Marks go down lowest first, so a later one overwrites those
 * beneath, and the surviving colours are read back as positions in the drawing. The depths come
 * from two sweeps in opposite directions over one shared grid, the second building on the first.
 */
#include "library/pictures/Grid.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <numbers>

namespace qm::library {

Grid<const Mark*> visibleMarks(const Drawing& drawing) {
    // Each mark is painted without smoothing in a colour that is its number.
    QImage numbers(Mask::SIDE, Mask::SIDE, QImage::Format_RGB32);
    numbers.fill(Qt::black);
    QPainter painter(&numbers);
    painter.scale(1 / Mask::CELL, 1 / Mask::CELL);
    QRgb number = 0;
    for (const Mark& mark : drawing) {
        const QColor colour(++number);
        if (mark.isLine())
            painter.strokePath(mark.path,
                               QPen(colour, mark.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        else
            painter.fillPath(mark.path, colour);
    }
    painter.end();

    Grid<const Mark*> marks;
    const auto* pixel = reinterpret_cast<const QRgb*>(numbers.constBits());
    forEachCell([&](QPoint cell) {
        // Numbers start at 1 because 0 is the black of bare paper. The pointers lead into
        // `drawing` itself, so it must outlive the grid and keep its elements in place.
        if (const QRgb found = *pixel++ & RGB_MASK)
            marks.set(cell, &drawing[found - 1]);
    });
    return marks;
}

Grid<float> depthInside(const Mask& mask) {
    constexpr auto STRAIGHT = float(Mask::CELL);
    constexpr float DIAGONAL = STRAIGHT * std::numbers::sqrt2_v<float>;
    Grid<float> depth;
    // The shortest way out through the four neighbours that a sweep in the given direction has passed.
    const auto wayOut = [&](QPoint cell, int back) {
        return std::min(
            {depth.at(cell + QPoint(back, 0)) + STRAIGHT, depth.at(cell + QPoint(0, back)) + STRAIGHT,
             depth.at(cell + QPoint(1, back)) + DIAGONAL, depth.at(cell + QPoint(-1, back)) + DIAGONAL});
    };
    forEachCell([&](QPoint cell) {
        if (mask.at(cell))
            depth.set(cell, wayOut(cell, -1));
    });
    // Only this pass sees the ways out to the right and below; the minimum keeps the shorter of
    // the two results.
    forEachCell([&](QPoint mirrored) {
        const QPoint cell = QPoint(Mask::SIDE - 1, Mask::SIDE - 1) - mirrored;
        if (mask.at(cell))
            depth.set(cell, std::min(depth.at(cell), wayOut(cell, 1)));
    });
    return depth;
}

} // namespace qm::library
