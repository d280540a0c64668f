#pragma once

#include "runtime/EventDispatcher.h"
#include "runtime/Result.h"

#include <span>

namespace qm {

struct MicrophoneSettings {
    int sampleRate = 22'050;
    /// 0 to 100; 50 leaves the level as it is.
    double gain = 50;

    // Hints for devices that gate or compress speech themselves. Desktop sound servers do neither.
    double silenceLevel = 0;
    double silenceTimeoutInMS = 0;
    double noiseSuppressionInDB = 0;
    int encodeQuality = 0;
};

/// A source of mono float samples, which listens from when it is opened until it is destroyed.
/// Let go of it from one of its own handlers through `Turn::keepAlive`.
class Microphone : public EventDispatcher {
public:
    static constexpr Event<std::span<const float>> SAMPLE_DATA{"sample_data"};
    /// The device is gone, and no more samples will come. The payload says why.
    static constexpr Event<QString> FAILED{"failed"};

    using Opened = Result<std::shared_ptr<Microphone>>;
    using Opener = std::function<Opened(const MicrophoneSettings&)>;

    /// Opens the system's default input.
    static Opened open(const MicrophoneSettings& settings);
    /// Puts another source in place of the system's; an empty opener undoes that.
    static void use(Opener opener);

    /// The peak of the latest samples, from 0 to 100.
    double activityLevel() const { return _activityLevel; }

    /// Hands samples to the listeners.
    void deliverSamples(std::span<const float> samples);

private:
    double _activityLevel = 0;
};

} // namespace qm
