#pragma once

#include "runtime/display/GraphicsPath.h"
#include "svg/utils/Extent.h"

#include <QStringView>

namespace qm {

/// Turns path data into moves, lines and quadratic curves: a cubic curve always becomes four quadratic ones,
/// an arc one for each 45 degrees. Malformed data never fails; values that it lacks come out as NaN.
class PathBuilder {
public:
    /// The path of the data. Its points, control points included, widen `extent`.
    static GraphicsPath build(QStringView data, Extent& extent);

private:
    explicit PathBuilder(Extent& extent) : _extent(extent) {}

    void run(char16_t command);
    void runOnce(char16_t lowerCaseCommand, bool absolute);
    bool numberFollows() const;
    double takeNumber();
    bool takeFlag();
    QPointF takePoint(bool absolute);

    void moveTo(QPointF point);
    void line(QPointF end);
    void lineHorizontal(bool absolute);
    void lineVertical(bool absolute);
    void closePath();
    void quadraticBezier(QPointF control, QPointF end);
    void quadraticBezierSmooth(QPointF end);
    void cubicBezier(QPointF first, QPointF second, QPointF end);
    void cubicBezierSmooth(QPointF second, QPointF end);
    void ellipticalArc(bool absolute);

    Extent& _extent;
    GraphicsPath _path;
    /// The tokens as numbers, NaN for those that are none.
    std::vector<double> _numbers;
    std::size_t _next = 0;
    bool _firstMove = true;
    QPointF _current;
    QPointF _start;
    QPointF _lastCurveControl;
};

} // namespace qm
