#include "svg/core/RenderBudget.h"

namespace qm {

RenderBudget::Stopwatch::Stopwatch(RenderBudget& budget) : _budget(budget) {
    _budget._runningSince = std::clock();
}

RenderBudget::Stopwatch::~Stopwatch() {
    _budget._timeSpent = _budget.timeSpent();
    _budget._runningSince.reset();
}

bool RenderBudget::spend(double bytes) {
    _bytesLeft -= bytes;
    return _bytesLeft >= 0;
}

bool RenderBudget::exhausted() const {
    return _bytesLeft < 0 || timeSpent() > MAX_PROCESSOR_SECONDS * CLOCKS_PER_SEC;
}

std::clock_t RenderBudget::timeSpent() const {
    return _timeSpent + (_runningSince ? std::clock() - *_runningSince : 0);
}

} // namespace qm
