#include "library/pictures/Colouring.h"

#include "library/pictures/Grid.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace qm::library {

namespace {

using Patch = std::vector<QPoint>;

constexpr double NARROWEST_PEN = 44;
constexpr double WIDEST_PEN = 104;
/// The distance between sweeps as a share of the pen's width; the overlap also covers the turns.
constexpr double SWEEP_SPACING = 0.8;
/// Fewer cells than this are a speck at the edge of a line, not worth a trip of the hand.
constexpr std::size_t SMALLEST_PATCH = 12;
/// Sweeps rise to the right, as a right-handed person's do.
constexpr QPointF ALONG(0.6, -0.8);
constexpr QPointF ACROSS(0.8, 0.6);

std::vector<Patch> connectedPatches(Mask mask) {
    std::vector<Patch> patches;
    forEachCell([&](QPoint seed) {
        if (!mask.at(seed))
            return;
        mask.set(seed, false);
        Patch& patch = patches.emplace_back(1, seed);
        for (std::size_t i = 0; i < patch.size(); ++i) {
            for (const QPoint step : NEIGHBOURS) {
                if (const QPoint next = patch[i] + step; mask.at(next)) {
                    mask.set(next, false);
                    patch.push_back(next);
                }
            }
        }
    });
    return patches;
}

struct Range {
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();

    void include(double value) {
        low = std::min(low, value);
        high = std::max(high, value);
    }
    bool isEmpty() const { return low > high; }
};

/// The turning points of parallel sweeps, each across the whole of the patch's cells in its band.
QPolygonF sweepsOver(const Patch& patch, double penWidth) {
    Range across;
    for (const QPoint cell : patch)
        across.include(QPointF::dotProduct(centreOf(cell), ACROSS));
    const double breadth = across.high - across.low + 1;
    std::vector<Range> bands(std::size_t(std::ceil(breadth / (penWidth * SWEEP_SPACING))));
    const double spacing = breadth / double(bands.size());
    for (const QPoint cell : patch) {
        const double offset = QPointF::dotProduct(centreOf(cell), ACROSS) - across.low;
        bands[std::size_t(offset / spacing)].include(QPointF::dotProduct(centreOf(cell), ALONG));
    }

    QPolygonF turns;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        if (bands[i].isEmpty())
            continue;
        const QPointF middle = ACROSS * (across.low + (double(i) + 0.5) * spacing);
        const QPointF low = middle + ALONG * bands[i].low;
        const QPointF high = middle + ALONG * (bands[i].high + 1);
        turns << (i % 2 ? high : low) << (i % 2 ? low : high);
    }
    return turns;
}

/// Bends the parts of a line that would reach over the square's edge to run along it.
QPolygonF keptInside(const QPolygonF& turns, double penWidth) {
    constexpr double STEP = 8;
    const auto inside = [margin = penWidth / 2 + 1](double value) {
        return std::clamp(value, margin, PICTURE_SIDE - margin);
    };
    QPolygonF points;
    for (qsizetype i = 1; i < turns.size(); ++i) {
        const QLineF leg(turns[i - 1], turns[i]);
        const int steps = int(leg.length() / STEP) + 1;
        for (int step = 0; step <= steps; ++step) {
            const QPointF point = leg.pointAt(double(step) / steps);
            points.append({inside(point.x()), inside(point.y())});
        }
    }
    if (points.first() == points.last())
        points.append(points.last() + QPointF(0.1, 0));
    return points;
}

/// Takes the cells under a line of closely spaced points out of the mask.
void erase(Mask& mask, const QPolygonF& points, double penWidth) {
    const int radius = int(penWidth / 2 / Mask::CELL) - 1;
    for (const QPointF point : points) {
        const QPoint centre = cellAt(point);
        for (int y = -radius; y <= radius; ++y) {
            const int halfWidth = int(std::sqrt(radius * radius - y * y));
            mask.setRow(centre + QPoint(-halfWidth, y), 2 * halfWidth + 1, false);
        }
    }
}

} // namespace

Drawing colouringLines(const Drawing& drawing) {
    Drawing outlines = drawing;
    std::erase_if(outlines, [](const Mark& mark) { return !mark.isLine(); });
    const Grid<const Mark*> painted = visibleMarks(drawing);
    const Grid<const Mark*> traced = visibleMarks(outlines);
    Mask hidden = maskWhere([&](QPoint cell) { return painted.at(cell) && !traced.at(cell); });

    std::vector<Patch> patches = connectedPatches(hidden);
    std::ranges::stable_sort(patches, std::greater{}, &Patch::size);
    Drawing lines;
    for (Patch& patch : patches) {
        const double extent = std::sqrt(double(patch.size())) * Mask::CELL;
        const double penWidth = std::round(std::clamp(extent / 3, NARROWEST_PEN, WIDEST_PEN));
        std::erase_if(patch, [&](QPoint cell) { return !hidden.at(cell); });
        if (patch.size() < SMALLEST_PATCH)
            continue;
        const QPolygonF points = keptInside(sweepsOver(patch, penWidth), penWidth);
        erase(hidden, points, penWidth);
        lines.push_back(lineThrough(points, penWidth));
    }
    return lines;
}

} // namespace qm::library
