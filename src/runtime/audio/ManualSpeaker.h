#pragma once

#include "runtime/audio/Speaker.h"

#include <vector>

namespace qm {

/// While one exists nothing reaches the sound device, and it tells what would be heard.
class ManualSpeaker : public Speaker {
public:
    struct Heard {
        /// As it was asked for, but with the present volume.
        Playback playback;
        /// Milliseconds into the sound, now.
        double position = 0;
    };

    ManualSpeaker() { use(this); }
    ManualSpeaker(const ManualSpeaker&) = delete;
    ManualSpeaker& operator=(const ManualSpeaker&) = delete;
    ~ManualSpeaker() override { use(nullptr); }

    /// The sounds that are playing, oldest first.
    std::vector<Heard> heard() const;

    std::unique_ptr<Output> play(const Playback& playback) override;

private:
    struct Play;
    class ManualOutput;

    std::vector<std::weak_ptr<Play>> _plays;
};

} // namespace qm
