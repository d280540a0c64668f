#include "drawing/morph/MorphStrokes.h"

#include <algorithm>
#include <cmath>

namespace qm {
namespace {

/// One entry of a stroke list. Only a curve has a control point of its own; the others' is their end.
struct Command {
    int code;
    double width;
    QPointF control;
    QPointF end;
};

std::vector<Command> commandsOf(const TidyCommand& list) {
    std::vector<Command> commands;
    std::size_t first = 0;
    for (std::size_t i = 0; i < list.commands.size(); ++i) {
        const std::size_t last = first + TidyCommand::coordinateCount(list.commands[i]) - 2;
        commands.push_back({list.commands[i],
                            list.line_width.at(i),
                            {list.data.at(first), list.data.at(first + 1)},
                            {list.data.at(last), list.data.at(last + 1)}});
        first = last + 2;
    }
    return commands;
}

void append(TidyCommand& list, const Command& command) {
    list.commands.push_back(command.code);
    list.line_width.push_back(command.width);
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

MorphStrokes::MorphStrokes(const TidyCommand& source, const TidyCommand& target)
    : _tidyFrom(makeAllCommandsCurves(source)), _tidyTo(makeAllCommandsCurves(target)) {
    const int curves = std::max(_tidyFrom.countCurves(), _tidyTo.countCurves());
    for (TidyCommand* list : {&_tidyFrom, &_tidyTo}) {
        increaseCurves(*list, curves);
        *list = everyPathHasMoveTo(*list);
    }
    _smallestCommands = std::min(_tidyFrom.commands.size(), _tidyTo.commands.size());
}

TidyCommand MorphStrokes::actualMorph(int step, double steps) const {
    const double progress = step / steps;
    TidyCommand between = emptyList(std::lerp(_tidyFrom.theScale, _tidyTo.theScale, progress));
    for (std::size_t i = 0; i < _smallestCommands; ++i) {
        between.commands.push_back(_tidyFrom.commands[i]);
        between.line_width.push_back(_tidyFrom.line_width[i]);
        for (std::size_t n = TidyCommand::coordinateCount(_tidyFrom.commands[i]); n > 0; --n) {
            const std::size_t at = between.data.size();
            const double from = _tidyFrom.data[at];
            between.data.push_back(at < _tidyTo.data.size() ? std::lerp(from, _tidyTo.data[at], progress)
                                                            : from);
        }
    }
    return between;
}

TidyCommand MorphStrokes::makeAllCommandsCurves(const TidyCommand& list) {
    TidyCommand curves = emptyList(list.theScale);
    for (Command command : commandsOf(list)) {
        if (command.code == TidyCommand::LINE_TO)
            command.code = TidyCommand::CURVE_TO;
        append(curves, command);
    }
    return curves;
}

void MorphStrokes::increaseCurves(TidyCommand& list, int count) {
    const int curves = list.countCurves();
    if (curves == 0 || curves >= count)
        return;
    for (const Command& command : commandsOf(list)) {
        if (command.code == TidyCommand::MOVE_TO) {
            append(list, command);
        } else if (command.code == TidyCommand::CURVE_TO) {
            for (int n = curves; n < count; ++n)
                append(list, command);
            return;
        }
    }
}

TidyCommand MorphStrokes::everyPathHasMoveTo(const TidyCommand& list) {
    TidyCommand pairs = emptyList(list.theScale);
    QPointF pen;
    bool afterMove = false;
    for (const Command& command : commandsOf(list)) {
        const bool isMove = command.code == TidyCommand::MOVE_TO;
        if (!isMove && !afterMove)
            append(pairs, {TidyCommand::MOVE_TO, command.width, pen, pen});
        append(pairs, command);
        pen = command.end;
        afterMove = isMove;
    }
    return pairs;
}

} // namespace qm
