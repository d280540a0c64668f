/*
 * Walks the tokens of path data with one shared position and turns each command into calls on a
 * GraphicsPath, widening the caller's extent on the way. The tokens and their values as numbers
 * lie in parallel, so a command letter found in the one is NaN in the other. The drawing methods
 * start from the points that earlier commands left behind, so commands must run in the order of
 * the data.
 */
#include "svg/utils/PathBuilder.h"

#include "svg/utils/EllipticalArc.h"
#include "svg/utils/NumberScanner.h"
#include "svg/utils/PathParser.h"

#include <cmath>

namespace qm {

namespace {

constexpr QStringView COMMANDS = u"MmLlHhVvQqTtCcSsAaZz";

QPointF getPointOnSegment(QPointF from, QPointF to, double fraction) {
    return from + fraction * (to - from);
}

QPointF getMiddle(QPointF first, QPointF second) {
    return (first + second) / 2;
}

} // namespace

GraphicsPath PathBuilder::build(QStringView data, Extent& extent) {
    const std::vector<QStringView> tokens = PathParser::parseSVGPath(data);
    PathBuilder builder(extent);
    builder._numbers.reserve(tokens.size());
    for (const QStringView token : tokens)
        builder._numbers.push_back(NumberScanner::plainNumber(token));

    while (builder._next < tokens.size()) {
        const QStringView token = tokens[builder._next++];
        // Numbers before the first command, unknown letters and the numbers after those match
        // nothing here and are skipped.
        if (token.size() == 1 && COMMANDS.contains(token.front()))
            builder.run(token.front().unicode());
    }
    // A plain return of a member would copy the path.
    return std::move(builder._path);
}

void PathBuilder::run(char16_t command) {
    const bool absolute = command < u'a';
    const char16_t kind = QChar(command).toLower().unicode();
    runOnce(kind, absolute);
    // Further values repeat the command, but after a move they draw lines: "m 1 1 2 2" moves to
    // (1, 1) and draws to (3, 3). A close takes no number, so repeating it would never get past
    // one that follows.
    const char16_t repeated = kind == u'm' || kind == u'z' ? u'l' : kind;
    while (numberFollows())
        runOnce(repeated, absolute);
}

void PathBuilder::runOnce(char16_t lowerCaseCommand, bool absolute) {
    switch (lowerCaseCommand) {
    case u'm': moveTo(takePoint(absolute || _firstMove)); break;
    case u'l': line(takePoint(absolute)); break;
    case u'h': lineHorizontal(absolute); break;
    case u'v': lineVertical(absolute); break;
    case u't': quadraticBezierSmooth(takePoint(absolute)); break;
    case u'a': ellipticalArc(absolute); break;
    case u'q': {
        // Points are taken in statements of their own, since C++ leaves the order in which call
        // arguments are evaluated open.
        const QPointF control = takePoint(absolute);
        quadraticBezier(control, takePoint(absolute));
        break;
    }
    case u's': {
        const QPointF second = takePoint(absolute);
        cubicBezierSmooth(second, takePoint(absolute));
        break;
    }
    case u'c': {
        const QPointF first = takePoint(absolute);
        const QPointF second = takePoint(absolute);
        cubicBezier(first, second, takePoint(absolute));
        break;
    }
    default: closePath();
    }
}

bool PathBuilder::numberFollows() const {
    return _next < _numbers.size() && !std::isnan(_numbers[_next]);
}

double PathBuilder::takeNumber() {
    return _next < _numbers.size() ? _numbers[_next++] : std::numeric_limits<double>::quiet_NaN();
}

// A missing or unreadable flag is NaN, which fails the comparison and so reads as unset.
bool PathBuilder::takeFlag() {
    return std::abs(takeNumber()) > 0;
}

QPointF PathBuilder::takePoint(bool absolute) {
    const double x = takeNumber();
    const QPointF point(x, takeNumber());
    return absolute ? point : _current + point;
}

void PathBuilder::moveTo(QPointF point) {
    _path.moveTo(point);
    _extent.add(point);
    _start = _current = _lastCurveControl = point;
    _firstMove = false;
}

void PathBuilder::line(QPointF end) {
    _path.lineTo(end);
    _extent.add(end);
    _current = _lastCurveControl = end;
}

void PathBuilder::lineHorizontal(bool absolute) {
    line({takeNumber() + (absolute ? 0 : _current.x()), _current.y()});
}

void PathBuilder::lineVertical(bool absolute) {
    line({_current.x(), takeNumber() + (absolute ? 0 : _current.y())});
}

void PathBuilder::closePath() {
    _path.lineTo(_start);
    _current = _start;
}

void PathBuilder::quadraticBezier(QPointF control, QPointF end) {
    _path.curveTo(control, end);
    _extent.add(control);
    _extent.add(end);
    _current = end;
    _lastCurveControl = control;
}

// Mirrors the last control point through the current point: at (10, 0) with control (5, 5) the new
// one is (15, -5). After a move or a line the two coincide, so the control is the current point
// itself.
void PathBuilder::quadraticBezierSmooth(QPointF end) {
    quadraticBezier(_current + (_current - _lastCurveControl), end);
}

// The middle of `a` and `b` is the exact midpoint of the cubic curve. From (0, 0) by (0, 16) and
// (16, 16) to (16, 0), `a` is (0, 12) and `b` (16, 12), and the pieces join at (2.5, 9), (8, 12)
// and (13.5, 9). The points are computed before drawing, which moves `_current`.
void PathBuilder::cubicBezier(QPointF first, QPointF second, QPointF end) {
    const QPointF a = getPointOnSegment(_current, first, 3.0 / 4);
    const QPointF b = getPointOnSegment(end, second, 3.0 / 4);
    const QPointF shift = (end - _current) / 16;
    const QPointF c1 = getPointOnSegment(_current, first, 3.0 / 8);
    const QPointF c2 = getPointOnSegment(a, b, 3.0 / 8) - shift;
    const QPointF c3 = getPointOnSegment(b, a, 3.0 / 8) + shift;
    const QPointF c4 = getPointOnSegment(end, second, 3.0 / 8);
    quadraticBezier(c1, getMiddle(c1, c2));
    quadraticBezier(c2, getMiddle(a, b));
    quadraticBezier(c3, getMiddle(c3, c4));
    quadraticBezier(c4, end);
    // The last piece left `c4` here, but a smooth curve must mirror the control point of the data.
    _lastCurveControl = second;
}

void PathBuilder::cubicBezierSmooth(QPointF second, QPointF end) {
    cubicBezier(_current + (_current - _lastCurveControl), second, end);
}

void PathBuilder::ellipticalArc(bool absolute) {
    // A braced list is evaluated from left to right, the order of the data.
    const EllipticalArc::Endpoints arc{.rx = takeNumber(),
                                       .ry = takeNumber(),
                                       .rotation = takeNumber(),
                                       .largeArc = takeFlag(),
                                       .sweep = takeFlag(),
                                       .end = takePoint(absolute),
                                       .start = _current};
    // The arc is drawn straight into the path, past the other methods, so the extent and the
    // current point are brought up to date here.
    EllipticalArc::drawArc(arc, _path);
    for (const QPointF point : EllipticalArc::extremes(arc))
        _extent.add(point);
    _extent.add(arc.end);
    _current = _lastCurveControl = arc.end;
}

} // namespace qm
