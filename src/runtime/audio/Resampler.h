// Converts a stream of mono float samples from one rate to another, without shifting it in time.
#pragma once

#include <memory>
#include <span>
#include <vector>

struct soxr;

namespace qm {

class Resampler {
public:
    /// Throws std::runtime_error for rates that cannot be converted.
    Resampler(int inputRate, int outputRate);

    /// The output that is ready so far, which lags the input a little. Valid until the next call.
    std::span<const float> process(std::span<const float> input);
    /// Ends the stream and gives the output that was still held back.
    std::span<const float> flush();

private:
    std::span<const float> run(const float* input, std::size_t count);

    std::unique_ptr<soxr, void (*)(soxr*)> _soxr;
    double _ratio;
    std::vector<float> _output;
};

} // namespace qm
