/*
 * Counts down a document's bytes and processor time, the latter only while a `Stopwatch` exists.
 */
#include "svg/core/RenderBudget.h"

namespace qm {

RenderBudget::Stopwatch::Stopwatch(RenderBudget& budget) : _budget(budget) {
    _budget._running.emplace(_budget._msLeft);
}

RenderBudget::Stopwatch::~Stopwatch() {
    // Must precede the reset, after which `msLeft` would return the old stored value.
    _budget._msLeft = _budget.msLeft();
    _budget._running.reset();
}

bool RenderBudget::spend(double bytes) {
    _bytesLeft -= bytes;
    return _bytesLeft >= 0;
}

bool RenderBudget::exhausted() const {
    return _bytesLeft < 0 || (_running ? _running->reached() : _msLeft <= 0);
}

} // namespace qm
