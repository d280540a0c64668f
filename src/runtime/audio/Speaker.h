#pragma once

#include "runtime/audio/SoundData.h"

#include <memory>

namespace qm {

/// What a speaker is asked to play.
struct Playback {
    SoundDataPtr data;
    double startMs = 0;
    /// How many times the sound is played: first from `startMs`, then from its beginning.
    int passes = 1;
    double volume = 1;
};

/// Makes sounds heard. Positions and ends are not its business: channels take those from the clock, so
/// they run the same with no sound device at all.
class Speaker {
public:
    /// One sound being played. Destroying it cuts the sound off.
    class Output {
    public:
        virtual ~Output() = default;
        virtual void setVolume(double volume) = 0;
        /// The clock has reached the sound's end: what the device still holds is to be heard, even if
        /// this object is destroyed first.
        virtual void playOut() = 0;
    };

    virtual ~Speaker() = default;

    virtual std::unique_ptr<Output> play(const Playback& playback) = 0;

    static Speaker& current();
    /// Null puts the system's speaker back.
    static void use(Speaker* speaker);
};

} // namespace qm
