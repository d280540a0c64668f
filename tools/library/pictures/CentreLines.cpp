#include "library/pictures/CentreLines.h"

#include "library/pictures/Grid.h"

#include <algorithm>
#include <optional>

namespace qm::library {

namespace {

using Trail = std::vector<QPoint>;

/// Anything wider is an area to be coloured in, and anything narrower a sliver beside a real line.
constexpr double WIDEST_LINE = 96;
constexpr double NARROWEST_LINE = 5;
/// How much a trail may swell before the rest of it becomes a line of another width.
constexpr float SWELLING = 1.6F;

/// The test of Guo and Hall's thinning, which keeps dots and diagonal lines.
bool canPeel(const Mask& mask, QPoint cell, bool oddPass) {
    std::array<int, 8> p{};
    for (std::size_t i = 0; i < p.size(); ++i)
        p[i] = mask.at(cell + NEIGHBOURS[(i + (oddPass ? 4 : 0)) % 8]);
    int crossings = 0;
    int pairsBefore = 0;
    int pairsAfter = 0;
    for (std::size_t i = 0; i < p.size(); i += 2) {
        crossings += !p[i] && (p[i + 1] || p[(i + 2) % 8]);
        pairsBefore += p[(i + 7) % 8] || p[i];
        pairsAfter += p[i] || p[i + 1];
    }
    const int pairs = std::min(pairsBefore, pairsAfter);
    return crossings == 1 && pairs >= 2 && pairs <= 3 && !((p[4] || p[5] || !p[7]) && p[6]);
}

/// Thins the mask to lines one cell wide, and gives their cells.
std::vector<QPoint> thin(Mask& mask) {
    std::vector<QPoint> cells;
    forEachCell([&](QPoint cell) {
        if (mask.at(cell))
            cells.push_back(cell);
    });
    for (int pass = 0, idlePasses = 0; idlePasses < 2; ++pass) {
        const auto peeled = std::stable_partition(
            cells.begin(), cells.end(), [&](QPoint cell) { return !canPeel(mask, cell, pass % 2); });
        idlePasses = peeled == cells.end() ? idlePasses + 1 : 0;
        std::for_each(peeled, cells.end(), [&](QPoint cell) { mask.set(cell, false); });
        cells.erase(peeled, cells.end());
    }
    return cells;
}

/// Lengthens the trail as straight ahead as it can, taking its cells out of `unvisited`.
void follow(Trail& trail, Mask& unvisited) {
    constexpr std::size_t LOOK_BACK = 8;
    for (;;) {
        const QPoint heading = trail.back() - trail[trail.size() - std::min(trail.size(), LOOK_BACK)];
        std::optional<QPoint> best;
        for (const QPoint step : NEIGHBOURS) {
            if (unvisited.at(trail.back() + step) &&
                (!best || QPoint::dotProduct(step, heading) > QPoint::dotProduct(*best, heading)))
                best = step;
        }
        if (!best)
            return;
        trail.push_back(trail.back() + *best);
        unvisited.set(trail.back(), false);
    }
}

std::vector<Trail> skeleton(Mask mask) {
    std::vector<Trail> trails;
    for (const QPoint start : thin(mask)) {
        if (!mask.at(start))
            continue;
        mask.set(start, false);
        Trail& trail = trails.emplace_back(1, start);
        follow(trail, mask);
        std::ranges::reverse(trail);
        follow(trail, mask);
    }
    return trails;
}

/// The cells' centres, averaged over their neighbours to take out the raster's steps.
QPolygonF smoothed(const Trail& trail) {
    constexpr qsizetype REACH = 4;
    const qsizetype size = std::ssize(trail);
    QPolygonF points;
    for (qsizetype i = 0; i < size; ++i) {
        const qsizetype reach = std::min({REACH, i, size - 1 - i});
        QPointF sum;
        for (qsizetype k = i - reach; k <= i + reach; ++k)
            sum += centreOf(trail[std::size_t(k)]);
        // Every few cells suffice, and keep the remaining jitter from passing for corners.
        if (i % 3 == 0 || i == size - 1)
            points.append(sum / double(2 * reach + 1));
    }
    if (size == 1)
        points.append(points.first() + QPointF(0.1, 0));
    return points;
}

double widthAlong(const Trail& trail, const Grid<float>& depth) {
    std::vector<float> depths;
    for (const QPoint cell : trail)
        depths.push_back(depth.at(cell));
    std::ranges::sort(depths);
    return 2 * depths[depths.size() / 3] - Mask::CELL;
}

/// Cuts a trail where the area around it swells or narrows. Neighbouring pieces share a cell.
std::vector<Trail> evenPieces(const Trail& trail, const Grid<float>& depth) {
    std::vector<Trail> pieces(1);
    float least = depth.at(trail.front());
    float most = least;
    for (const QPoint cell : trail) {
        const float here = depth.at(cell);
        least = std::min(least, here);
        most = std::max(most, here);
        pieces.back().push_back(cell);
        if (most > least * SWELLING + float(Mask::CELL) && cell != trail.back()) {
            pieces.emplace_back(1, cell);
            least = most = here;
        }
    }
    return pieces;
}

} // namespace

Drawing centreLinesOfInk(const Drawing& drawing) {
    // Ink lines are left out, or they would cut the areas under them into slivers.
    Drawing areas = drawing;
    std::erase_if(areas, [](const Mark& mark) { return mark.isLine() && isInk(mark.colour); });
    if (std::ranges::none_of(areas, isInk, &Mark::colour))
        return {};
    const Grid<const Mark*> visible = visibleMarks(areas);
    const Mask ink =
        maskWhere([&](QPoint cell) { return visible.at(cell) && isInk(visible.at(cell)->colour); });
    const Grid<float> depth = depthInside(ink);

    Drawing lines;
    for (const Trail& trail : skeleton(ink)) {
        for (const Trail& piece : evenPieces(trail, depth)) {
            const double width = widthAlong(piece, depth);
            if (width >= NARROWEST_LINE && width <= WIDEST_LINE)
                lines.push_back(lineThrough(smoothed(piece), width));
        }
    }
    return lines;
}

} // namespace qm::library
