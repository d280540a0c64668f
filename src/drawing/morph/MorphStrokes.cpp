/*
 * Turns two stroke lists into a pair that can be blended coordinate by coordinate. `create` first
 * turns lines into curves, then pads the list with fewer curves, then puts a move before each
 * curve that lacks one; `actualMorph` interpolates the result. The helpers unpack a list into
 * commands with `commandsOf` and rebuild it with `append`, which keeps the codes, widths and
 * coordinates in step. A malformed list is refused at the first step, so the later ones can rely
 * on complete data.
 */
#include "drawing/morph/MorphStrokes.h"

#include "common/ui/utilities/SupportLog.h"
#include "osprey/Debug.h"

#include <algorithm>
#include <cmath>

namespace qm {
namespace {

constexpr auto REPORTER = "drawing.morph::MorphStrokes";

/// One entry of a stroke list. Only a curve has a control point of its own; the others' is their end.
struct Command {
    int code;
    double width;
    QPointF control;
    QPointF end;
};

/// None when a command lacks its coordinates or its line width.
std::optional<std::vector<Command>> commandsOf(const TidyCommand& list) {
    if (list.line_width.size() < list.commands.size())
        return std::nullopt;
    std::vector<Command> commands;
    std::size_t first = 0;
    for (std::size_t i = 0; i < list.commands.size(); ++i) {
        // Index of the x of the command's end point. A curve with four coordinates starting at 6
        // has its control at 6 and its end at 8; with two coordinates `last` equals `first`, so
        // control and end are the same point.
        const std::size_t last = first + TidyCommand::coordinateCount(list.commands[i]) - 2;
        if (last + 1 >= list.data.size())
            return std::nullopt;
        commands.push_back({list.commands[i],
                            list.line_width[i],
                            {list.data[first], list.data[first + 1]},
                            {list.data[last], list.data[last + 1]}});
        first = last + 2;
    }
    return commands;
}

void append(TidyCommand& list, const Command& command) {
    list.commands.push_back(command.code);
    list.line_width.push_back(command.width);
    // The control point goes before the end point, the order in which `commandsOf` reads them
    // back.
    if (command.code == TidyCommand::CURVE_TO)
        list.data.insert(list.data.end(), {command.control.x(), command.control.y()});
    list.data.insert(list.data.end(), {command.end.x(), command.end.y()});
}

TidyCommand emptyList(double scale) {
    TidyCommand list;
    list.theScale = scale;
    return list;
}

} // namespace

std::optional<MorphStrokes> MorphStrokes::create(const TidyCommand& source, const TidyCommand& target) {
    std::optional<TidyCommand> from = makeAllCommandsCurves(source);
    std::optional<TidyCommand> to = makeAllCommandsCurves(target);
    if (!from || !to) {
        const QString message = "morph: a stroke list lacks coordinates or line widths";
        Debug::warn(message);
        SupportLog::report(REPORTER, message, LogLevel::InvalidContent);
        return std::nullopt;
    }
    // The larger count is the goal for both lists: with 3 and 5 curves, the first gains two and
    // the second stays as it is.
    const int curves = std::max(from->countCurves(), to->countCurves());
    // Padding comes before the moves are added, so that the copied curves get moves of their own
    // too. The result can be dereferenced because both lists passed `commandsOf` above and
    // `append` keeps them complete.
    for (TidyCommand* list : {&*from, &*to}) {
        increaseCurves(*list, curves);
        *list = *everyPathHasMoveTo(*list);
    }
    return MorphStrokes(*std::move(from), *std::move(to));
}

MorphStrokes::MorphStrokes(TidyCommand from, TidyCommand to)
    : _tidyFrom(std::move(from)), _tidyTo(std::move(to)),
      _smallestCommands(std::min(_tidyFrom.commands.size(), _tidyTo.commands.size())) {}

TidyCommand MorphStrokes::actualMorph(int step, double steps) const {
    const double progress = step / steps;
    TidyCommand between = emptyList(std::lerp(_tidyFrom.theScale, _tidyTo.theScale, progress));
    for (std::size_t i = 0; i < _smallestCommands; ++i) {
        between.commands.push_back(_tidyFrom.commands[i]);
        between.line_width.push_back(_tidyFrom.line_width[i]);
        for (std::size_t n = TidyCommand::coordinateCount(_tidyFrom.commands[i]); n > 0; --n) {
            // The output repeats the source's layout from its start, so its current size is also
            // the index of the next coordinate in the source. After a move with two coordinates,
            // the following curve reads from index 2.
            const std::size_t at = between.data.size();
            const double from = _tidyFrom.data[at];
            between.data.push_back(at < _tidyTo.data.size() ? std::lerp(from, _tidyTo.data[at], progress)
                                                            : from);
        }
    }
    return between;
}

std::optional<TidyCommand> MorphStrokes::makeAllCommandsCurves(const TidyCommand& list) {
    const std::optional<std::vector<Command>> commands = commandsOf(list);
    if (!commands)
        return std::nullopt;
    TidyCommand curves = emptyList(list.theScale);
    for (Command command : *commands) {
        // Changing the code is enough: `commandsOf` has already set the control of a line to its
        // end, and `append` writes both points for a curve.
        if (command.code == TidyCommand::LINE_TO)
            command.code = TidyCommand::CURVE_TO;
        append(curves, command);
    }
    return curves;
}

void MorphStrokes::increaseCurves(TidyCommand& list, int count) {
    const int curves = list.countCurves();
    // This is a separate copy of the commands, so appending to the list inside the loop does not
    // disturb the iteration.
    const std::optional<std::vector<Command>> commands = commandsOf(list);
    // Without a curve there is nothing to copy, and the loop would append the moves alone.
    if (curves == 0 || curves >= count || !commands)
        return;
    for (const Command& command : *commands) {
        if (command.code == TidyCommand::MOVE_TO) {
            append(list, command);
        } else if (command.code == TidyCommand::CURVE_TO) {
            // With 3 curves and a count of 5 this appends the first curve twice. The return then
            // leaves the rest of the list uncopied.
            for (int n = curves; n < count; ++n)
                append(list, command);
            return;
        }
    }
}

std::optional<TidyCommand> MorphStrokes::everyPathHasMoveTo(const TidyCommand& list) {
    const std::optional<std::vector<Command>> commands = commandsOf(list);
    if (!commands)
        return std::nullopt;
    TidyCommand pairs = emptyList(list.theScale);
    QPointF pen;
    bool afterMove = false;
    for (const Command& command : *commands) {
        const bool isMove = command.code == TidyCommand::MOVE_TO;
        // A curve directly after another gets a move to where the previous one ended, so move,
        // curve, curve becomes move, curve, move, curve. A list that opens with a curve gets a
        // move to the origin, the initial pen position.
        if (!isMove && !afterMove)
            append(pairs, {TidyCommand::MOVE_TO, command.width, pen, pen});
        append(pairs, command);
        pen = command.end;
        afterMove = isMove;
    }
    return pairs;
}

} // namespace qm
