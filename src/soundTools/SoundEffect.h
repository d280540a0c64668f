#pragma once

#include "bus/Message.h"
#include "runtime/audio/Sound.h"
#include "soundTools/SoundFiles.h"
#include "soundTools/TrackInfo.h"

namespace qm {

/// A short sound that goes with one element of a folio. Positions are milliseconds, and volumes run
/// from 0 to 1. A bare file name as the address is looked up in "Documents/".
class SoundEffect : public EventDispatcher {
public:
    static constexpr Event<> EFFECT_READY{"sound_effect_ready"};
    static constexpr Event<> INVALID_EFFECT{"invalid_sound_effect"};
    static constexpr Event<> GOT_LOCAL_TRACK_DATA{"got_local_sound_effect_data"};
    static constexpr Event<Progress> DOWNLOAD_PROGRESS = SoundFiles::DOWNLOAD_PROGRESS;
    static constexpr Event<> DOWNLOAD_ERROR = SoundFiles::DOWNLOAD_ERROR;

    /// Fades out every effect that is playing.
    static constexpr Message<> MSG_STOP_SFX{"msg_stop_sound_effects"};

    /// Joins the list of `SoundEffectManager` unless `unregistered`.
    SoundEffect(const QString& url, bool loadNow, const TrackInfo& info, quint32 ownerElementID,
                double ownerDuration, double startTime, bool unregistered = false);
    ~SoundEffect() override;

    const QString& url() const { return _url; }
    /// Stops the effect and loads it from the new address.
    void setUrl(const QString& url);
    void load();
    /// 0 until the sound has loaded.
    double lengthInSec() const { return sound ? sound->length() / 1000 : 0; }

    /// Plays once, or with `useLoops` as often as `setLoop` worked out.
    void play(bool useLoops);
    void replay();
    /// Fades out over a second unless a flag is set. `immediate` also drops the sound, until `setUrl`.
    void stop(bool immediate = false, bool noFade = false);
    void resetPosition() { _soundChannel.reset(); }
    void pause();
    void setPausePosition(double position) { _pausePosition = position; }
    /// Plays from `position`, or for -1 from the pause position. A running fade goes on.
    void resume(double position = -1);

    void fadeTheVolume();
    void endChannelFade() { _soundChannel.reset(); }

    /// Goes over to a copy of the file in "Documents/", downloading it if need be. The copy of a custom
    /// effect is named after the folio and the owner element.
    void makeEffectLocal(bool custom, quint32 elementID = 0);
    /// Stores the copy, in a later turn.
    void createSoundEffectFromBA(const QByteArray& bytes);

    double volume() const { return _effectVolume; }
    /// Applies from the next play or resume. A negative value is ignored.
    void setVolume(double volume);
    /// Where the owner element starts in the folio.
    double startTime() const { return _startTime; }
    void setStartTime(double time) { _startTime = time; }
    bool loop() const { return _loop; }
    /// Works out, now, how many plays fill the element's duration.
    void setLoop(bool loop);
    /// In seconds. A negative value is ignored.
    void setElementDuration(double seconds);
    const QString& effectName() const { return _effectInfo.trackName; }
    quint32 ownerElementID() const { return _ownerElementID; }
    void setOwnerElementID(quint32 id) { _ownerElementID = id; }

    /// Null after an immediate stop.
    std::shared_ptr<Sound> sound;
    bool loaded = false;
    double fadeVolume = 0;

private:
    void makeSound();
    void dropSound();
    bool startChannel(double position, int loops);
    void fadeOut();
    void storeCopy(const QByteArray& file);

    QString _url;
    TrackInfo _effectInfo;
    quint32 _ownerElementID;
    double _startTime;
    double _effectVolume = 1;
    double _elementDuration = 0;
    int _actualLoopNumber = 0;
    int _currentPlayLoops = 0;
    bool _loop = false;
    bool _custom = false;
    /// -1 when there is nothing to resume.
    double _pausePosition = -1;
    std::unique_ptr<SoundChannel> _soundChannel;
    Subscriptions _soundEvents;
    Subscription _fade;
    Subscription _downloadData;
    Subscription _pendingWrite;
    Subscription _onStopAll;
};

} // namespace qm
