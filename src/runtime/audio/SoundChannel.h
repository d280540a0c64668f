#pragma once

#include "runtime/Subscription.h"
#include "runtime/audio/Speaker.h"

namespace qm {

class Sound;

/// One play of a sound; destroying it stops the play. Its position and its end follow the clock, with
/// or without a sound device. While the sound is still loading it runs silently, and is heard from
/// wherever it has got to once the sound is there.
class SoundChannel {
public:
    struct Options {
        double startMs = 0;
        /// How many times the sound is played in all; 0 and 1 both mean once.
        int loops = 0;
        double volume = 1;
        /// Called at the end of the sound. It may destroy the channel.
        std::function<void()> onComplete;
    };

    SoundChannel(Sound& sound, Options options);
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;

    /// Milliseconds from the start of the sound, counting on through repeats, up to the end.
    double position() const;
    void setVolume(double volume);

private:
    void start(const SoundDataPtr& data);
    void finish();

    Options _options;
    double _startedAt;
    /// The position at which the play ends; unbounded until the sound has loaded.
    double _end;
    std::unique_ptr<Speaker::Output> _output;
    Subscription _onLoaded;
    Subscription _endTimer;
};

} // namespace qm
