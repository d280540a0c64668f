// Conversions between float samples, whose full scale is -1 to 1, and 16-bit ones.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qm::pcm {

inline constexpr float FULL_SCALE = 32768;

/// Cuts toward zero and clips at full scale; a value that is not a number is silence.
inline std::int16_t toInt16(float sample) {
    if (std::isnan(sample))
        return 0;
    return static_cast<std::int16_t>(std::clamp(sample * FULL_SCALE, -FULL_SCALE, FULL_SCALE - 1));
}

inline float toFloat(std::int16_t sample) {
    return static_cast<float>(sample) / FULL_SCALE;
}

} // namespace qm::pcm
