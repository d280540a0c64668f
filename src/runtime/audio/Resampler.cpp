/*
 * Feeds the blocks of one stream through a single soxr converter, whose held-back samples carry
 * over from call to call.
 */
#include "runtime/audio/Resampler.h"

#include <soxr.h>

#include <cmath>
#include <stdexcept>

namespace qm {

Resampler::Resampler(int inputRate, int outputRate)
    : _soxr(soxr_create(inputRate, outputRate, 1, nullptr, nullptr, nullptr, nullptr), soxr_delete),
      _ratio(static_cast<double>(outputRate) / inputRate) {
    if (!_soxr || inputRate <= 0 || outputRate <= 0)
        throw std::runtime_error("Unsupported sample rate");
}

std::span<const float> Resampler::process(std::span<const float> input) {
    // Null input tells soxr that the stream has ended, so an empty block must not get through to
    // it here.
    return input.empty() ? input : run(input.data(), input.size());
}

std::span<const float> Resampler::flush() {
    return run(nullptr, 0);
}

std::span<const float> Resampler::run(const float* input, std::size_t count) {
    // Room for the most that can come out: 441 samples at a ratio of 0.5 with 20 held back make
    // 240.5, so 242.
    const double mostOutput = static_cast<double>(count) * _ratio + soxr_delay(_soxr.get());
    _output.resize(static_cast<std::size_t>(std::ceil(mostOutput)) + 1);
    std::size_t made = 0;
    if (const char* error =
            soxr_process(_soxr.get(), input, count, nullptr, _output.data(), _output.size(), &made))
        throw std::runtime_error(error);
    return {_output.data(), made};
}

} // namespace qm
