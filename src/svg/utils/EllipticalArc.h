#pragma once

#include "runtime/display/GraphicsPath.h"

#include <QPointF>

#include <vector>

namespace qm {

/// Turns an arc of path data into quadratic curves of at most 45 degrees.
class EllipticalArc {
public:
    /// An arc as path data gives it, with absolute points. Angles are degrees.
    struct Endpoints {
        double rx = 0;
        double ry = 0;
        double rotation = 0;
        bool largeArc = false;
        bool sweep = false;
        QPointF end;
        QPointF start;
    };

    /// The same arc by its centre; `arc` is the signed sweep. NaN for an arc without radius or length.
    struct Centred {
        double x = 0;
        double y = 0;
        double startAngle = 0;
        double arc = 0;
        double radius = 0;
        double yRadius = 0;
        double xAxisRotation = 0;
        double cx = 0;
        double cy = 0;
    };

    static Centred computeSvgArc(const Endpoints& arc);
    /// Appends the curves, going on from wherever the path stands.
    static void drawArc(const Endpoints& arc, GraphicsPath& path);
    /// The points between its ends at which the arc reaches furthest left, right, up or down.
    static std::vector<QPointF> extremes(const Endpoints& arc);
};

} // namespace qm
