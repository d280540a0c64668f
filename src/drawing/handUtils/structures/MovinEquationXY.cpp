/*
 * Supplies the curves for a move-in and picks three of them from stored settings. Each curve maps
 * a time fraction to a progress fraction, and `equation` wraps it in the usual start, change and
 * duration form. `choose` sets the two axis curves from the arc and the compass, then the flow
 * from its index.
 */
#include "drawing/handUtils/structures/MovinEquationXY.h"

#include "drawing/handUtils/structures/ArcEnum.h"
#include "drawing/handUtils/structures/Compass.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qm {
namespace {

double linear(double t) {
    return t;
}

double sineOut(double t) {
    return std::sin(t * std::numbers::pi / 2);
}

double circularOut(double t) {
    // Below 0 or above 2 the term under the root turns negative, and the clamp avoids NaN.
    return std::sqrt(std::max(1 - (t - 1) * (t - 1), 0.0));
}

double quinticOut(double t) {
    return std::pow(t - 1, 5) + 1;
}

double backOut(double t) {
    constexpr double OVERSHOOT = 1.70158;
    return (t - 1) * (t - 1) * ((OVERSHOOT + 1) * (t - 1) + OVERSHOOT) + 1;
}

double bounceOut(double t) {
    const double u = t * 2.75;
    const auto bounce = [u](double middle, double height) {
        // A parabola with its lowest point at `middle`, `height` short of the goal. From u = 1 to
        // 2 the value starts at 1, dips to 0.75 at 1.5 and returns to 1, so neighbouring arcs
        // meet.
        return (u - middle) * (u - middle) + 1 - height;
    };
    if (u < 1)
        return bounce(0, 1);
    if (u < 2)
        return bounce(1.5, 1.0 / 4);
    return u < 2.5 ? bounce(2.25, 1.0 / 16) : bounce(2.625, 1.0 / 64);
}

template <double (*Curve)(double)>
double equation(double time, double start, double change, double duration) {
    return start + change * Curve(time / duration);
}

} // namespace

const std::array<MovinEquationXY::Equation, 3> MovinEquationXY::possibleXY{
    equation<sineOut>, equation<circularOut>, equation<linear>};

const std::array<MovinEquationXY::Equation, 3> MovinEquationXY::possibleFlow{
    equation<quinticOut>, equation<backOut>, equation<bounceOut>};

void MovinEquationXY::choose(int arc, int compass, int flowIndex) {
    const auto [sine, circular, straight] = possibleXY;
    x = y = flow = possibleFlow[0];
    // Equal linear axes give a straight path. A compass value outside the known eight is no
    // corner, so it lands here too, even with an unknown arc.
    if (!Compass::isCorner(compass) || arc == ArcEnum::STRAIGHT) {
        x = y = straight;
    } else if (arc == ArcEnum::DOWN) {
        x = circular;
        y = sine;
    } else if (arc == ArcEnum::UP) {
        x = sine;
        y = circular;
    } else {
        return; // An unknown arc keeps all three curves smooth, whatever the flow.
    }
    if (flowIndex >= 0 && flowIndex < std::ssize(possibleFlow))
        flow = possibleFlow[flowIndex];
}

} // namespace qm
