/*
 * Plays nothing and works out from the clock what would be heard. Each `ManualOutput` owns its
 * `Play` and the speaker holds it weakly, so dropping the output is what takes a sound out of
 * `heard`.
 */
#include "runtime/audio/ManualSpeaker.h"

#include "runtime/time/Clock.h"

#include <cmath>

namespace qm {

struct ManualSpeaker::Play {
    Playback playback;
    double startedAt = Clock::now();
};

class ManualSpeaker::ManualOutput : public Output {
public:
    explicit ManualOutput(std::shared_ptr<Play> play) : _play(std::move(play)) {}

    void setVolume(double volume) override { _play->playback.volume = volume; }
    void playOut() override {}

private:
    std::shared_ptr<Play> _play;
};

std::vector<ManualSpeaker::Heard> ManualSpeaker::heard() const {
    std::vector<Heard> sounds;
    for (const auto& entry : _plays) {
        if (const auto play = entry.lock()) {
            const double position = play->playback.startMs + Clock::now() - play->startedAt;
            // Passes are folded into one: started at 200 ms, a sound of 1,000 ms is at 700 after
            // 1,500 ms.
            sounds.push_back({play->playback, std::fmod(position, play->playback.data->lengthInMs())});
        }
    }
    return sounds;
}

std::unique_ptr<Speaker::Output> ManualSpeaker::play(const Playback& playback) {
    auto play = std::make_shared<Play>(Play{.playback = playback});
    std::erase_if(_plays, [](const auto& entry) { return entry.expired(); });
    _plays.push_back(play);
    return std::make_unique<ManualOutput>(std::move(play));
}

} // namespace qm
