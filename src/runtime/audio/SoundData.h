#pragma once

#include "runtime/Result.h"

#include <QByteArray>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace qm {

/// One pass through a sound's samples. A reader may be handed to another thread.
class SampleReader {
public:
    virtual ~SampleReader() = default;

    /// Fills `samples` with whole frames, channels interleaved, and gives the number of samples
    /// written: fewer than asked for only at the end of the sound.
    virtual std::size_t read(std::span<float> samples) = 0;
};

/// The unchanging content of a loaded sound, shared by everything that plays it.
class SoundData {
public:
    struct Format {
        int sampleRate = 0;
        int channels = 0;
    };

    virtual ~SoundData() = default;

    /// Keeps the file compressed; readers decode it as they go.
    static Result<std::shared_ptr<const SoundData>> fromMp3(QByteArray file);
    /// Samples between -1 and 1, channels interleaved.
    static std::shared_ptr<const SoundData> fromSamples(std::vector<float> samples, Format format);

    Format format() const { return _format; }
    std::int64_t frameCount() const { return _frameCount; }
    double lengthInMs() const { return 1000.0 * static_cast<double>(_frameCount) / _format.sampleRate; }

    /// A reader that starts `positionMs` into the sound. It keeps alive what it needs, so it may outlive
    /// this object.
    std::unique_ptr<SampleReader> readFrom(double positionMs) const;

protected:
    SoundData(Format format, std::int64_t frameCount) : _format(format), _frameCount(frameCount) {}

    virtual std::unique_ptr<SampleReader> readFromFrame(std::int64_t frame) const = 0;

private:
    Format _format;
    std::int64_t _frameCount;
};

using SoundDataPtr = std::shared_ptr<const SoundData>;

} // namespace qm
