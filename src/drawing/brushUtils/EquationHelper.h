#pragma once

#include <cmath>

/// The profiles that shape brush marks.
namespace qm::EquationHelper {

/// Half the thickness of a NACA four-digit symmetric aerofoil at `position` along its chord.
inline double TopSideAirofoil(double chord, double position, double /*halfHeight*/, double thickness) {
    const double x = position / chord;
    return 5 * thickness * chord *
           (0.2969 * std::sqrt(x) - 0.126 * x - 0.3516 * x * x + 0.2843 * x * x * x - 0.1015 * x * x * x * x);
}

/// Period 1: -0.5 at whole numbers and 0 halfway between.
inline double TriangleWave(double x) {
    return std::abs(x - std::floor(x + 0.5)) - 0.5;
}

} // namespace qm::EquationHelper
