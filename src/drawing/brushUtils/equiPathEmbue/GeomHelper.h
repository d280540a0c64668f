#pragma once

#include <cmath>

/// The geometry of the brush engine's resampling.
namespace qm::GeomHelper {

inline double twoPointLength(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

inline double pointBetween(double t, double a, double b) {
    return a + t * (b - a);
}

/// One coordinate of the curve from `a` to `b` with the control value `c`.
inline double quadraticBezier(double t, double a, double c, double b) {
    return (1 - t) * (1 - t) * a + 2 * (1 - t) * t * c + t * t * b;
}

/// A curve's length, taken as the two chords through its midpoint.
inline double threePointLength(double startX, double startY, double controlX, double controlY, double endX,
                               double endY) {
    const double midX = quadraticBezier(0.5, startX, controlX, endX);
    const double midY = quadraticBezier(0.5, startY, controlY, endY);
    return twoPointLength(startX, startY, midX, midY) + twoPointLength(midX, midY, endX, endY);
}

} // namespace qm::GeomHelper
