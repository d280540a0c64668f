#pragma once

#include "runtime/audio/Sound.h"
#include "soundTools/SoundFiles.h"
#include "soundTools/TrackInfo.h"

#include <optional>

namespace qm {

/// One long sound of a folio: its voiceover or its backing track. Positions are milliseconds, and
/// volumes run from 0 to 1. A bare file name as the address is looked up in "Documents/".
class SoundTrack : public EventDispatcher {
public:
    static constexpr Event<> TRACK_READY{"track_ready"};
    static constexpr Event<> INVALID_TRACK{"invalid_track"};
    static constexpr Event<> GOT_LOCAL_TRACK_DATA{"got_local_track_data"};
    static constexpr Event<> DOWNLOAD_ERROR = SoundFiles::DOWNLOAD_ERROR;
    static constexpr Event<Progress> DOWNLOAD_PROGRESS = SoundFiles::DOWNLOAD_PROGRESS;

    /// With `isPCM` the track's data is raw samples (see `Sound::loadPCM`), not an MP3 file.
    SoundTrack(const QString& url, bool loadNow, bool isPCM = false,
               std::optional<TrackInfo> info = std::nullopt, QString origin = {});

    const QString& url() const { return _url; }
    /// Stops the track and loads it from the new address.
    void setUrl(const QString& url);
    void load();

    /// Starts from the beginning; it need not wait for `TRACK_READY`.
    void play(bool loop);
    void pause();
    /// Plays from `position`, or for -1 from where `pause` stopped.
    void resume(double position = -1);
    /// Fades out over a second unless a flag is set. `kill` also drops the sound, until `setUrl`.
    void stop(bool kill, bool immediate);

    double volume() const { return _volume; }
    void setVolume(double volume);
    /// 0 until the sound has loaded.
    double lengthInSec() const { return sound ? sound->length() / 1000 : 0; }

    /// Goes over to a copy of the file in "Documents/", downloading it if need be. The copy of a custom
    /// track is named after the folio.
    void makeTrackLocal(bool custom);
    /// Takes samples (zlib-compressed or not) for a PCM track; for any other, stores the file's copy.
    void createBackingFromBA(const QByteArray& bytes);

    std::optional<TrackInfo> trackInfo;
    /// Null after a kill.
    std::shared_ptr<Sound> sound;
    bool loaded = false;
    bool trackAdded = true;
    double fadeVolume = 0;
    bool isVoiceOver = false;
    /// Set by every `stop`; only the owner clears it.
    bool hasStopped = false;
    QString trackOrigin;

private:
    void makeSound();
    void dropSound();
    void loadSamples(const QByteArray& bytes);
    void storeCopy(const QByteArray& file);
    Result<std::unique_ptr<SoundChannel>> newChannel(double position);
    void stopChannel();
    void fadeOut();

    QString _url;
    bool _isPCM;
    bool _custom = false;
    bool _loop = false;
    double _volume = 1;
    /// -1 when there is nothing to resume.
    double _pausePosition = 0;
    std::unique_ptr<SoundChannel> _channel;
    Subscriptions _soundEvents;
    Subscription _fade;
    Subscription _download;
};

} // namespace qm
