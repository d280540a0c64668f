/*
 * Flattens stroke records into parallel lists, in which each command takes the next two or four
 * numbers of one shared run of coordinates. `createTidyCommand` fills the lists and then the
 * bounds; a list built from bare codes keeps the default bounds until `buildTopLeftRight` is
 * called.
 */
#include "drawing/TidyCommand.h"

#include "runtime/formats/Numbers.h"

#include <algorithm>
#include <optional>

namespace qm {

TidyCommand::TidyCommand(std::vector<int> codes, std::vector<double> coordinates)
    : commands(std::move(codes)), data(std::move(coordinates)) {}

TidyCommand TidyCommand::createTidyCommand(const std::vector<StrokeRecord>& records, bool keepAll) {
    TidyCommand tidy;
    for (const StrokeRecord& record : records) {
        if (keepAll || record.lineWidth > 0)
            tidy.append(record);
    }
    tidy.buildTopLeftRight();
    return tidy;
}

void TidyCommand::append(const StrokeRecord& record) {
    bool first = true;
    for (const auto code : record.path.commands) {
        commands.push_back(static_cast<int>(code));
        line_width.push_back(record.lineWidth);
        // A record of three commands adds true, false, false.
        nodeChanges.push_back(std::exchange(first, false));
    }
    data.insert(data.end(), record.path.data.begin(), record.path.data.end());
}

int TidyCommand::commandCount(bool all) const {
    if (all)
        return static_cast<int>(commands.size());
    // A list built from bare codes has no widths, so this gives 0.
    return static_cast<int>(std::ranges::count_if(line_width, [](double width) { return width > 0; }));
}

int TidyCommand::countCurves() const {
    return static_cast<int>(std::ranges::count(commands, CURVE_TO));
}

void TidyCommand::buildTopLeftRight() {
    std::optional<QPointF> least;
    std::size_t next = 0;
    for (std::size_t index = 0; index < commands.size(); ++index) {
        const double half = index < line_width.size() ? line_width[index] / 2 : 0;
        // Clamped to the data, so a list with too few coordinates ends early instead of being read
        // past its end.
        const std::size_t end = std::min(next + coordinateCount(commands[index]), data.size());
        for (; next + 1 < end; next += 2) {
            // With a line width of 4, the point (10, 20) covers (8, 18) to (12, 22).
            const QPointF low(data[next] - half, data[next + 1] - half);
            const QPointF high(data[next] + half, data[next + 1] + half);
            least = least ? QPointF(std::min(least->x(), low.x()), std::min(least->y(), low.y())) : low;
            botRight = {std::max(botRight.x(), high.x()), std::max(botRight.y(), high.y())};
        }
    }
    // Without any points this becomes the origin, in place of the initial (-1, -1).
    topLeft = least.value_or(QPointF());
    roughWidth = toInt32(botRight.x() - topLeft.x());
    roughHeight = toInt32(botRight.y() - topLeft.y());
}

void TidyCommand::translate(double dx, double dy) {
    // An odd number left over at the end is not moved.
    for (std::size_t index = 0; index + 1 < data.size(); index += 2) {
        data[index] += dx;
        data[index + 1] += dy;
    }
}

} // namespace qm
