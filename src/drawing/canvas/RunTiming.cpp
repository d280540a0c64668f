#include "drawing/canvas/RunTiming.h"

#include "drawing/DrawTween.h"

#include <algorithm>

namespace qm {

Approach correctedApproach(Approach planned, double timeLeft) {
    if (planned.move == 0)
        return {.wait = std::max(timeLeft, 0.0), .move = 0};
    const double move = timeLeft - planned.wait;
    if (move <= 0)
        return {.wait = planned.wait, .move = 0};
    if (move >= DrawTween::SHORTEST_MOVE)
        return {.wait = planned.wait, .move = move};

    // The camera would stretch so short a move and arrive after the voice. It sets off earlier instead,
    // or cuts when there is no time for that.
    if (timeLeft < DrawTween::SHORTEST_MOVE)
        return {.wait = timeLeft, .move = 0};
    return {.wait = timeLeft - DrawTween::SHORTEST_MOVE, .move = DrawTween::SHORTEST_MOVE};
}

} // namespace qm
