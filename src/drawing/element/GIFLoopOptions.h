#pragma once

#include <QLatin1StringView>

namespace qm {

/// How an animated GIF fills its element's time: stretched over it, or repeated at its own speed.
struct GIFLoopOptions {
    static constexpr QLatin1StringView FIT_TO_TIME{"Fit to Time"};
    static constexpr QLatin1StringView ORIGINAL_TIME{"Loop"};
};

} // namespace qm
