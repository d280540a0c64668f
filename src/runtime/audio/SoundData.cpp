/*
 * Keeps a loaded sound either as decoded floats or as compressed MP3 bytes, and hands out readers
 * over it. `readFrom` turns milliseconds into a frame for both kinds, and `readFromFrame` then
 * gives either a cursor over the shared sample vector or a new decoder moved to that frame. The
 * content stays as it was built, and each reader keeps its own place in it.
 */
#include "runtime/audio/SoundData.h"

#include "runtime/audio/Mp3Decoder.h"

#include <algorithm>
#include <cmath>

namespace qm {
namespace {

using Samples = std::shared_ptr<const std::vector<float>>;

class PcmReader : public SampleReader {
public:
    // `first` counts samples, not frames, and must not exceed the vector's size, or the
    // subtraction in `read` would wrap round.
    PcmReader(Samples samples, std::size_t first) : _samples(std::move(samples)), _next(first) {}

    std::size_t read(std::span<float> samples) override {
        const std::size_t count = std::min(samples.size(), _samples->size() - _next);
        std::ranges::copy(std::span(*_samples).subspan(_next, count), samples.begin());
        _next += count;
        return count;
    }

private:
    Samples _samples;
    std::size_t _next;
};

class PcmData : public SoundData {
public:
    PcmData(std::vector<float> samples, Format format)
        : SoundData(format, std::ssize(samples) / format.channels),
          _samples(std::make_shared<const std::vector<float>>(std::move(samples))) {}

private:
    std::unique_ptr<SampleReader> readFromFrame(std::int64_t frame) const override {
        // Channels are interleaved, so frame 100 of a stereo sound starts at sample 200.
        return std::make_unique<PcmReader>(_samples, static_cast<std::size_t>(frame * format().channels));
    }

    Samples _samples;
};

class Mp3Data : public SoundData {
public:
    Mp3Data(QByteArray file, Format format, std::int64_t frameCount)
        : SoundData(format, frameCount), _file(std::move(file)) {}

private:
    std::unique_ptr<SampleReader> readFromFrame(std::int64_t frame) const override {
        auto decoder = std::make_unique<Mp3Decoder>(_file);
        decoder->seek(frame);
        return decoder;
    }

    QByteArray _file;
};

} // namespace

Result<SoundDataPtr> SoundData::fromMp3(QByteArray file) {
    Mp3Decoder decoder(file);
    const std::int64_t frameCount = decoder.countFrames();
    if (frameCount == 0)
        return Error{"not an MP3 file"};
    return SoundDataPtr(std::make_shared<Mp3Data>(std::move(file), decoder.format(), frameCount));
}

SoundDataPtr SoundData::fromSamples(std::vector<float> samples, Format format) {
    // NaN needs its own test: comparisons with it are false, so the clamp would let it through.
    for (float& sample : samples)
        sample = std::isnan(sample) ? 0.0F : std::clamp(sample, -1.0F, 1.0F);
    return std::make_shared<PcmData>(std::move(samples), format);
}

std::unique_ptr<SampleReader> SoundData::readFrom(double positionMs) const {
    // A negative or NaN position becomes frame 0, and one past the end is held to the frame count.
    // At 44100 Hz, 500 ms is frame 22050.
    const double frame = positionMs > 0 ? positionMs * _format.sampleRate / 1000 : 0;
    return readFromFrame(std::llround(std::min(frame, static_cast<double>(_frameCount))));
}

} // namespace qm
