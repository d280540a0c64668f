#pragma once

#include <array>

namespace qm {

/// The three easing curves of a move-in. `flow` turns the step into progress; `x` and `y` turn that
/// progress into fractions of the way, so that unequal curves bend a corner entry into an arc.
class MovinEquationXY {
public:
    /// Unlike a tween's easing, these go on past `duration`: a flow that overshoots depends on it.
    using Equation = double (*)(double time, double start, double change, double duration);

    static constexpr std::array flowNames{"Smooth in", "Go too far", "Bounce in"};
    /// Sine ease-out, circular ease-out, linear.
    static const std::array<Equation, 3> possibleXY;
    /// Quintic, back and bounce ease-out, in the order of `flowNames`.
    static const std::array<Equation, 3> possibleFlow;

    /// Takes the values as a folio stores them. A flow out of range is the smooth one.
    void choose(int arc, int compass, int flowIndex);

    Equation x = possibleFlow[0];
    Equation y = possibleFlow[0];
    Equation flow = possibleFlow[0];
};

} // namespace qm
