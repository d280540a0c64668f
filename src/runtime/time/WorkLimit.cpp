#include "runtime/time/WorkLimit.h"

#include "runtime/time/Clock.h"

namespace qm {

WorkLimit::WorkLimit(double ms) : _ms(ms), _realStart(Clock::realNow()) {}

double WorkLimit::msLeft() const {
    return _ms - 1000.0 * static_cast<double>(std::clock() - _processorStart) / CLOCKS_PER_SEC;
}

bool WorkLimit::reached() const {
    // Real time is read without a system call, and one thread cannot have used more of the processor's.
    return Clock::realNow() - _realStart >= _ms && msLeft() <= 0;
}

} // namespace qm
