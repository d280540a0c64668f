#pragma once

namespace qm {

/// The way from the end of one element's drawing to the start of the next: a wait, then a camera move.
struct Approach {
    double wait = 0;
    double move = 0;
};

/// Corrects a planned approach so that it ends when `timeLeft` has passed. The move takes the
/// correction, down to a cut; an approach that was planned without a move corrects its wait instead.
Approach correctedApproach(Approach planned, double timeLeft);

} // namespace qm
