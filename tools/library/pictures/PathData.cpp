/*
 * Turns a mark's path into SVG path text by sampling it rather than translating its curves. Each
 * subpath is flattened and split at its corners, and each stretch is walked from start to end in
 * steps that shrink until one line or one quadratic curve follows closely enough. Points are
 * rounded only as they are written, so rounding errors do not add up along a line.
 */
#include "library/pictures/PathData.h"

#include "library/pictures/Polyline.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <optional>

namespace qm::library {

namespace {

constexpr double CURVE_TOLERANCE = 0.4;
constexpr double LINE_TOLERANCE = 0.2;
constexpr double SHORTEST_COMMAND = 3;
/// A dot is a line just long enough to survive rounding.
constexpr QPointF DOT_LENGTH(0.2, 0);

struct Command {
    std::optional<QPointF> control;
    QPointF end;
};

double distanceToChord(QPointF point, QPointF from, QPointF to) {
    const QPointF chord = to - from;
    // The floor keeps a chord without length from dividing by zero.
    const double squared = std::max(QPointF::dotProduct(chord, chord), 1e-9);
    const double along = std::clamp(QPointF::dotProduct(point - from, chord) / squared, 0.0, 1.0);
    return QLineF(point, from + chord * along).length();
}

/// Measured against the curve's tangent near the parameter `t`, which is found again by a few Newton steps.
double distanceToCurve(QPointF point, QPointF from, QPointF control, QPointF to, double t) {
    const auto curveAt = [&](double s) {
        return from * (1 - s) * (1 - s) + control * 2 * s * (1 - s) + to * s * s;
    };
    for (int step = 0; step < 3; ++step) {
        const QPointF tangent = ((control - from) * (1 - t) + (to - control) * t) * 2;
        const double squared = std::max(QPointF::dotProduct(tangent, tangent), 1e-9);
        t = std::clamp(t + QPointF::dotProduct(point - curveAt(t), tangent) / squared, 0.0, 1.0);
    }
    return QLineF(point, curveAt(t)).length();
}

/// The one command that follows the line between two distances closely enough, if there is one.
std::optional<Command> fit(const Polyline& line, double start, double end, double inset) {
    constexpr int SAMPLES = 12;
    const QPointF from = line.at(start);
    const QPointF to = line.at(end);
    // At its halfway parameter a quadratic curve lies at a quarter of both ends plus half the
    // control, so this control makes it meet the line's middle. From (0, 0) to (10, 0) with the
    // middle at (5, 3) it is (5, 6).
    const QPointF ideal = line.at((start + end) / 2) * 2 - (from + to) / 2;
    const QPointF control(std::clamp(ideal.x(), inset, PICTURE_SIDE - inset),
                          std::clamp(ideal.y(), inset, PICTURE_SIDE - inset));
    double lineError = 0;
    double curveError = 0;
    for (int i = 1; i < SAMPLES; ++i) {
        const double t = double(i) / SAMPLES;
        const QPointF point = line.at(std::lerp(start, end, t));
        lineError = std::max(lineError, distanceToChord(point, from, to));
        curveError = std::max(curveError, distanceToCurve(point, from, control, to, t));
        // Gives up only once both shapes have failed, so if the loop completes and the straight
        // line is out, the curve is known to fit.
        if (lineError > LINE_TOLERANCE && curveError > CURVE_TOLERANCE)
            return std::nullopt;
    }
    return lineError <= LINE_TOLERANCE ? Command{std::nullopt, to} : Command{control, to};
}

/// y gets a digit more: rounded into steps, a nearly level line is painted with a bump at each of them.
void appendPoint(QByteArray& data, char before, QPointF point) {
    const auto number = [](double value, double parts) {
        // Adding 0.0 turns a negative zero into a plain one.
        return QByteArray::number(std::round(value * parts) / parts + 0.0);
    };
    data += before + number(point.x(), 10) + ' ' + number(point.y(), 100);
}

void appendStretch(QByteArray& data, const Polyline& line, double longestCommand, double inset) {
    for (double done = 0; line.length() - done > 1e-6;) {
        const double left = line.length() - done;
        // Equal parts of what is left: 100 units with a limit of 40 give three of 33.3. After a
        // shortened step the rest is divided afresh.
        double step = left / std::ceil(left / longestCommand);
        std::optional<Command> command = fit(line, done, done + step, inset);
        // Below the shortest command a straight line is taken whatever its error, which guarantees
        // that the shrinking ends.
        while (!command) {
            step *= 0.8;
            command = step < SHORTEST_COMMAND ? Command{std::nullopt, line.at(done + step)}
                                              : fit(line, done, done + step, inset);
        }
        if (command->control)
            appendPoint(data, 'Q', *command->control);
        // After a control point the end needs only a space, as both belong to the same Q.
        appendPoint(data, command->control ? ' ' : 'L', command->end);
        done += step;
    }
}

} // namespace

QByteArray pathData(const Mark& mark, double longestCommand) {
    QByteArray data;
    for (const Polyline& line : Polyline::flatten(mark.path)) {
        appendPoint(data, 'M', line.at(0));
        if (line.length() < DOT_LENGTH.x()) {
            appendPoint(data, 'L', line.at(0) + DOT_LENGTH);
            continue;
        }
        for (const Polyline& stretch : line.splitAtCorners())
            appendStretch(data, stretch, longestCommand, mark.width / 2);
    }
    return data;
}

} // namespace qm::library
