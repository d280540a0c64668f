/*
 * Turns a list of move, line and curve commands into samples spaced along the pen's travel. The
 * constructor measures each command once; workOutPoints then walks those lengths with a target
 * distance that grows by one spacing per turn, and a Sampler appends the points. The per-command
 * lists run parallel, as do the per-sample ones, so an entry added to or dropped from one must be
 * matched in the others. commandLookup ties the two together for drawing in stages.
 */
#include "drawing/brushUtils/equiPathEmbue/ProcessCommands.h"

#include "drawing/brushUtils/equiPathEmbue/GeomHelper.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace qm {
namespace {

using Points = SemiProcessedStructure::Points;

double lengthOf(const Points& command) {
    const auto& [start, control, end] = command;
    return control ? GeomHelper::threePointLength(start.x(), start.y(), control->x(), control->y(), end.x(),
                                                  end.y())
                   : GeomHelper::twoPointLength(start.x(), start.y(), end.x(), end.y());
}

// Stops at the shortest of the input lists, or at the first command whose coordinates run out, and
// keeps what was measured before that.
SemiProcessedStructure measure(const CommandStructure& input) {
    SemiProcessedStructure measured;
    measured.scale = input.theScale;
    const std::size_t count =
        std::min({input.commands().size(), input.line_width().size(), input.nodeChanges().size(),
                  input.line_color.size(), input.line_alpha.size()});
    std::span<const double> data = input.data();
    // The pen starts at the origin, so an opening move to (3, 4) counts as 5 of travel.
    QPointF pen;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t used = TidyCommand::coordinateCount(input.commands()[i]);
        if (data.size() < used)
            break;
        // A command's last two coordinates are its end point; a curve has its control point in
        // front of them.
        Points points{.start = pen, .control = std::nullopt, .end = {data[used - 2], data[used - 1]}};
        if (input.commands()[i] == TidyCommand::CURVE_TO)
            points.control = QPointF(data[0], data[1]);
        data = data.subspan(used);
        pen = points.end;

        measured.points.push_back(points);
        measured.distances.push_back(lengthOf(points));
        measured.totalDistance += measured.distances.back();
        // The first command gets width 0 whatever the input says.
        measured.widths.push_back(i == 0 ? 0 : input.line_width()[i]);
        measured.nodeChanges.push_back(input.nodeChanges()[i]);
        measured.colors.push_back(input.line_color[i]);
        measured.alphas.push_back(input.line_alpha[i]);
    }
    return measured;
}

QPointF alongLine(double fraction, QPointF from, QPointF to) {
    return {GeomHelper::pointBetween(fraction, from.x(), to.x()),
            GeomHelper::pointBetween(fraction, from.y(), to.y())};
}

/// A fraction above 1 would fly off the curve; such a coordinate takes the end's.
double alongCurve(double fraction, double start, double control, double end) {
    // With start 0, control 5 and end 10, a fraction of 1.2 gives 12, which is outside 0 to 10 and
    // becomes 10.
    const double value = GeomHelper::quadraticBezier(fraction, start, control, end);
    const auto [lowest, highest] = std::minmax({start, control, end});
    return value < lowest || value > highest ? end : value;
}

// Only curves are held to their bounds; on a line, a fraction above 1 gives a point beyond the
// end.
QPointF pointOn(const Points& command, double fraction) {
    const auto& [start, control, end] = command;
    if (!control)
        return alongLine(fraction, start, end);
    return {alongCurve(fraction, start.x(), control->x(), end.x()),
            alongCurve(fraction, start.y(), control->y(), end.y())};
}

/// Collects the samples of one walk.
class Sampler {
public:
    Sampler(const SemiProcessedStructure& commands, ProcessedStructure& samples)
        : _commands(commands), _samples(samples) {}

    /// A sample on a move. It lies on the first leg of the command that follows, and replaces the
    /// sample before it unless that one was drawn, so a long move leaves just one.
    void penUp(int command, double fraction) {
        // The fallback for a move with no command after it. It has to be read before dropLast
        // removes that sample.
        QPointF point = lastPoint();
        if (command + 1 < _commands.length()) {
            const Points& next = _commands.points[command + 1];
            point = alongLine(fraction, next.start, next.control.value_or(next.end));
        }
        // The very first sample is never dropped. Dropping comes before append, so the new
        // direction is measured from the sample that remains.
        if (_samples.length() > 1 && _samples.omits.back() == 0)
            dropLast();
        append(command, point, 0);
        _counter = 0;
    }

    // The counter goes up after use, so the first sample drawn after a move gets 0 and the next
    // one 1.
    void penDown(int command, QPointF point) { append(command, point, _counter++); }

private:
    QPointF lastPoint() const {
        return _samples.px.empty() ? QPointF() : QPointF(_samples.px.back(), _samples.py.back());
    }

    void append(int command, QPointF point, int counter) {
        // Points backwards: going from (0, 0) to (3, 0) gives (-3, 0) and so an angle of pi. The
        // first sample is measured from the origin.
        const QPointF back = lastPoint() - point;
        _samples.px.push_back(point.x());
        _samples.py.push_back(point.y());
        _samples.widths.push_back(_commands.widths[command]);
        _samples.nodeChanges.push_back(_commands.nodeChanges[command]);
        _samples.colors.push_back(_commands.colors[command]);
        _samples.alphas.push_back(_commands.alphas[command]);
        _samples.omits.push_back(counter);
        _samples.thetas.push_back(std::atan2(back.y(), back.x()));
    }

    // Has to pop the same lists that append pushes to, or the samples fall out of step.
    void dropLast() {
        const auto drop = [](auto&... lists) { (lists.pop_back(), ...); };
        drop(_samples.px, _samples.py, _samples.widths, _samples.nodeChanges, _samples.colors,
             _samples.alphas, _samples.omits, _samples.thetas);
    }

    const SemiProcessedStructure& _commands;
    ProcessedStructure& _samples;
    int _counter = 0;
};

} // namespace

// _input is declared before _measured, so it is already filled when measure reads it.
ProcessCommands::ProcessCommands(CommandStructure input)
    : _input(std::move(input)), _measured(measure(_input)) {}

bool ProcessCommands::canWorkOutPoints(double spacing) const {
    return spacing > 0 && std::isfinite(spacing) && _measured.totalDistance / spacing <= MAX_STEPS;
}

ProcessedStructure ProcessCommands::workOutPoints(double spacing) const {
    ProcessedStructure samples;
    samples.scale = _measured.scale;
    samples.winding = _input.winding;
    if (!canWorkOutPoints(spacing))
        return samples;

    Sampler sampler(_measured, samples);
    double target = 0;  // where along the travel the next sample belongs
    double passed = 0;  // the length of the commands that are done
    double skipped = 0; // the part of that done since the last sample
    // A turn either finishes a command or leaves the target within the travel, so the turns number
    // at most the travel in steps plus the number of commands.
    for (int command = 0; command < _measured.length();) {
        const double length = _measured.distances[command];
        const double offset = target - passed;
        const bool isShort = length < spacing;
        // A short command gets a sample even if the target lies beyond it, so that small details
        // survive. Short commands push the target ahead: at spacing 1.5, a move of length 0, two
        // lines of 0.5 and one of 3.125 give the last an offset of 3.5. Less the 0.5 skipped that
        // is 3, so it is sampled, at fraction 1.12.
        if (offset - skipped < length || isShort) {
            skipped = 0;
            const Points& points = _measured.points[command];
            if (_input.commands()[command] == TidyCommand::MOVE_TO)
                sampler.penUp(command, length > 0 ? offset / length : 0);
            else
                sampler.penDown(command, isShort ? points.end : pointOn(points, offset / length));
        }
        target += spacing;
        if (passed + length < target) {
            skipped += length;
            passed += length;
            // Exactly one entry per command, sampled or not. At spacing 1.5, a move of length 0
            // and a line of 4 give 1 and 3.
            samples.commandLookup.push_back(samples.length());
            ++command;
        }
    }
    return samples;
}

} // namespace qm
