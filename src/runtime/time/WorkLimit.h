#pragma once

#include <ctime>

namespace qm {

/// An allowance of processor time, for giving up on work whose size outside input decides. Unlike a deadline
/// it cuts nothing short on a busy machine. Asking is cheap.
class WorkLimit {
public:
    /// It runs from now.
    explicit WorkLimit(double ms);

    double msLeft() const;
    bool reached() const;

private:
    double _ms;
    double _realStart;
    std::clock_t _processorStart = std::clock();
};

} // namespace qm
