/*
 * Runs one playback by the clock: the position counts from construction, even while the sound
 * still loads, and a timer rather than the speaker decides when it ends. `start` hands the data to
 * the current speaker; `finish` lets the output play out and then calls `onComplete`.
 */
#include "runtime/audio/SoundChannel.h"

#include "runtime/audio/Sound.h"
#include "runtime/time/Clock.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qm {
namespace {

/// Keeps a caller that restarts a tiny sound at every end from spinning.
constexpr double SHORTEST_PLAY_MS = 10;

} // namespace

SoundChannel::SoundChannel(Sound& sound, Options options)
    : _options(std::move(options)), _startedAt(Clock::now()), _end(std::numeric_limits<double>::infinity()) {
    setVolume(_options.volume);
    if (sound.data())
        start(sound.data());
    else
        _onLoaded = sound.on(Sound::COMPLETE, [this, &sound] { start(sound.data()); });
}

double SoundChannel::position() const {
    return std::min(_options.startMs + Clock::now() - _startedAt, _end);
}

void SoundChannel::setVolume(double volume) {
    _options.volume = volume > 0 ? std::min(volume, 1.0) : 0;
    if (_output)
        _output->setVolume(_options.volume);
}

void SoundChannel::start(const SoundDataPtr& data) {
    _onLoaded.cancel();
    const double length = data->lengthInMs();
    const int passes = std::max(_options.loops, 1);
    _end = length * passes;
    // A sound of 1,000 ms with 3 loops that loads 2,500 ms late still ends at 3,000: it starts at
    // 500 with 1 pass left and 500 ms on the timer.
    const double from = position();
    if (from < _end) {
        _output = Speaker::current().play({.data = data,
                                           .startMs = std::fmod(from, length),
                                           .passes = passes - static_cast<int>(from / length),
                                           .volume = _options.volume});
    }
    _endTimer = Clock::setTimeout(std::max(SHORTEST_PLAY_MS, _end - from), [this] { finish(); });
}

void SoundChannel::finish() {
    if (_output)
        _output->playOut();
    _output.reset();
    // Moved to a local, because the callback may destroy this channel; nothing of it is touched
    // afterwards.
    if (const auto onComplete = std::move(_options.onComplete))
        onComplete();
}

} // namespace qm
