/*
 * Turns an MP3 file or raw samples into shared sound data, which the channels from `play` then
 * use. Both kinds of load drop the old data first and report through `endLoad`.
 */
#include "runtime/audio/Sound.h"

#include "runtime/Turn.h"
#include "runtime/audio/SoundFetch.h"
#include "runtime/time/Clock.h"

#include <QtEndian>

#include <stdexcept>

namespace qm {

void Sound::load(const QString& address) {
    _url = address;
    _data.reset();
    _loading = fetchSoundFile(address, [this](const Result<QByteArray>& file) {
        endLoad(file ? SoundData::fromMp3(*file) : Error{file.error()});
    });
}

void Sound::loadPCM(const QByteArray& bytes) {
    close();
    _data.reset();
    // Bytes after the last whole sample are left out: 10 bytes give 2 samples.
    std::vector<float> samples(bytes.size() / sizeof(float));
    if (samples.empty())
        throw std::invalid_argument("there are no samples");
    qFromBigEndian<float>(bytes.constData(), std::ssize(samples), samples.data());
    _data = SoundData::fromSamples(std::move(samples), {.sampleRate = PCM_SAMPLE_RATE, .channels = 1});
    _loading = Clock::setTimeout(0, [this] { endLoad(_data); });
}

void Sound::endLoad(const Result<SoundDataPtr>& data) {
    // Also ends the load in the eyes of `play`, which after a failure must find neither data nor a
    // load.
    close();
    if (!data) {
        dispatch(IO_ERROR, data.error());
        return;
    }
    _data = *data;
    dispatch(COMPLETE);
}

Result<std::unique_ptr<SoundChannel>> Sound::play(SoundChannel::Options options) {
    if (!_data && !_loading.active())
        return Error{"the sound is not loaded"};
    return std::make_unique<SoundChannel>(*this, std::move(options));
}

void Sound::aboutToDeliver() {
    Turn::keepAlive(shared_from_this());
}

} // namespace qm
