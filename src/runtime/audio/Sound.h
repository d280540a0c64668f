#pragma once

#include "runtime/EventDispatcher.h"
#include "runtime/audio/SoundChannel.h"
#include "runtime/audio/SoundData.h"

namespace qm {

/// A sound that is loaded from an address or from samples, and can then be played any number of times.
/// Make one with `std::make_shared`. A load ends, in a later turn, with `COMPLETE` or `IO_ERROR`.
class Sound : public EventDispatcher, public std::enable_shared_from_this<Sound> {
public:
    /// Carries the reason.
    static constexpr Event<QString> IO_ERROR{"ioError"};
    static constexpr int PCM_SAMPLE_RATE = 44'100;

    /// Loads an MP3 file; `fetchSoundFile` says from where, and when it throws.
    void load(const QString& address);
    /// Takes big-endian 32-bit float samples of one channel, playable at once. Throws
    /// `std::invalid_argument` when there is not one.
    void loadPCM(const QByteArray& bytes);
    /// Abandons a load, without an event.
    void close() { _loading.cancel(); }

    const QString& url() const { return _url; }
    /// In milliseconds; 0 until the sound has loaded.
    double length() const { return _data ? _data->lengthInMs() : 0; }
    /// Null until the sound has loaded.
    const SoundDataPtr& data() const { return _data; }

    /// Fails when the sound is neither loaded nor loading.
    Result<std::unique_ptr<SoundChannel>> play(SoundChannel::Options options);

protected:
    void aboutToDeliver() override;

private:
    void endLoad(const Result<SoundDataPtr>& data);

    QString _url;
    SoundDataPtr _data;
    Subscription _loading;
};

} // namespace qm
