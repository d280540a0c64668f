/*
 * Plays one sound through at most one channel, and can move over to a local copy of its file.
 * setUrl replaces the Sound, whose events then set loaded and announce the effect as ready or
 * invalid. Every start of playback goes through startChannel. makeEffectLocal finds a copy at
 * once, or goes through a download, a delayed write and storeCopy; on success both ways end in
 * setUrl. The callbacks capture this, so their handles are kept as members.
 */
#include "soundTools/SoundEffect.h"

#include "bus/OrvelleBus.h"
#include "osprey/Debug.h"
#include "runtime/formats/Numbers.h"
#include "runtime/time/Clock.h"
#include "runtime/time/Tween.h"
#include "soundTools/SoundEffectManager.h"

#include <cmath>

namespace qm {
namespace {

constexpr auto REPORTER = "soundTools::SoundEffect";
constexpr double START_MS = 1;
constexpr double FADE_MS = 1000;

} // namespace

SoundEffect::SoundEffect(const QString& url, bool loadNow, const TrackInfo& info, quint32 ownerElementID,
                         double /*ownerDuration*/, double startTime, bool unregistered)
    : _url(url), _effectInfo{.trackName = info.trackName}, _ownerElementID(ownerElementID),
      _startTime(startTime), _onStopAll(OrvelleBus::listen(MSG_STOP_SFX, [this] { stop(); })) {
    makeSound();
    if (loadNow)
        setUrl(url);
    if (!unregistered)
        SoundEffectManager::addSoundEffect(*this);
}

SoundEffect::~SoundEffect() {
    // The manager lists plain pointers, so the effect has to leave before it is gone. forget goes
    // by address, since another effect may be the one listed for the element.
    SoundEffectManager::forget(*this);
}

void SoundEffect::makeSound() {
    // Clears the old sound's listeners first, so that a late event from it cannot mark the new
    // sound as loaded.
    dropSound();
    sound = std::make_shared<Sound>();
    _soundEvents += sound->on(Sound::COMPLETE, [this] {
        loaded = true;
        dispatch(EFFECT_READY);
    });
    _soundEvents += sound->on(Sound::IO_ERROR, [this] {
        SupportLog::report(REPORTER, "invalid sound effect IO event (" + sound->url() + ")",
                           LogLevel::CaughtError);
        loaded = false;
        dispatch(INVALID_EFFECT);
    });
}

void SoundEffect::dropSound() {
    loaded = false;
    _soundEvents.clear();
    sound.reset();
}

void SoundEffect::setUrl(const QString& url) {
    _url = url;
    // Cuts the channel without a fade. The immediate flag stays false because storeCopy calls this
    // from within the timeout that _pendingWrite holds, and an immediate stop would cancel that
    // handle.
    stop(false, true);
    makeSound();
    if (!SoundFiles::startLoading(*sound, _url, REPORTER))
        dispatch(INVALID_EFFECT);
}

void SoundEffect::load() {
    // Keeps the present Sound and its listeners, unlike setUrl, and lets an exception from the
    // load reach the caller.
    if (sound && !_url.isEmpty())
        sound->load(SoundFiles::locate(_url));
}

void SoundEffect::play(bool useLoops) {
    // Remembered so that replay and resume can use the same count. Zero loops means a single play.
    _currentPlayLoops = useLoops ? _actualLoopNumber : 0;
    replay();
}

void SoundEffect::replay() {
    if (!sound)
        return;
    // A fade still running would go on lowering the new channel's volume, and its end would close
    // that channel.
    _fade.cancel();
    if (!startChannel(START_MS, _currentPlayLoops))
        Debug::error("Error replaying sound effect");
}

bool SoundEffect::startChannel(double position, int loops) {
    _soundChannel.reset();
    // A finished channel is dropped: a pause and resume would otherwise play the effect over again.
    auto channel =
        sound->play({.startMs = position, .loops = loops, .volume = _effectVolume, .onComplete = [this] {
                         _soundChannel.reset();
                     }});
    if (channel)
        _soundChannel = std::move(*channel);
    return _soundChannel != nullptr;
}

void SoundEffect::stop(bool immediate, bool noFade) {
    if (immediate || noFade)
        _soundChannel.reset();
    else if (_soundChannel)
        fadeOut();
    if (immediate) {
        _downloadData.cancel();
        _pendingWrite.cancel();
        dropSound();
    }
}

void SoundEffect::fadeOut() {
    // _effectVolume itself is left alone, so the next play starts at the full set volume again.
    fadeVolume = _effectVolume;
    Tween fade{.from = fadeVolume, .to = 0, .duration = FADE_MS};
    fade.apply = [this](double volume) {
        fadeVolume = volume;
        fadeTheVolume();
    };
    fade.done = [this] { endChannelFade(); };
    _fade = fade.start();
}

void SoundEffect::fadeTheVolume() {
    if (_soundChannel)
        _soundChannel->setVolume(fadeVolume);
}

void SoundEffect::pause() {
    // With nothing playing this stores -1, and a later resume without a position does nothing.
    _pausePosition = _soundChannel ? _soundChannel->position() : -1;
    _soundChannel.reset();
}

void SoundEffect::resume(double position) {
    if (position == -1)
        position = _pausePosition;
    if (!sound || !std::isfinite(position) || position < 0)
        return;
    _soundChannel.reset();
    // A position past the end wraps round: 2500 in a sound of 1000 ms starts at 500 with the
    // current loop count, while 400 starts at 400 with a count of 1. A length of 0 starts nothing,
    // as there is nothing to divide by.
    if (const double length = sound->length(); length > 0)
        startChannel(std::fmod(position, length), position < length ? 1 : _currentPlayLoops);
    _pausePosition = -1;
}

void SoundEffect::makeEffectLocal(bool custom, quint32 /*elementID*/) {
    _custom = custom;
    _downloadData.cancel();
    Debug::log("making sfx local");
    // A custom effect skips this search, because its copy is not named after the address.
    if (const auto name = SoundFiles::existingCopy(_url); name && !custom) {
        setUrl(*name);
        dispatch(GOT_LOCAL_TRACK_DATA);
        return;
    }
    _downloadData =
        SoundFiles::download(_url, *this, [this](const QByteArray& file) { createSoundEffectFromBA(file); });
}

void SoundEffect::createSoundEffectFromBA(const QByteArray& bytes) {
    // Captures the bytes by value, since the reference need not last until the later turn.
    _pendingWrite = Clock::setTimeout(0, [this, bytes] { storeCopy(bytes); });
}

void SoundEffect::storeCopy(const QByteArray& file) {
    // Element 7 gives ".sfx.7.mp3". The ending is used only when the address passed on is empty,
    // as it is for a custom effect.
    const QString ending = ".sfx." + QString::number(_ownerElementID) + ".mp3";
    if (const Result<QString> name = SoundFiles::storeCopy(file, _custom ? QString() : _url, ending)) {
        setUrl(*name);
        dispatch(GOT_LOCAL_TRACK_DATA);
    } else {
        SupportLog::report(REPORTER, "createSoundEffectFromBA: " + name.error(), LogLevel::CaughtError);
        dispatch(DOWNLOAD_ERROR);
    }
}

void SoundEffect::setVolume(double volume) {
    // NaN fails this comparison too and leaves the volume as it was.
    if (volume >= 0)
        _effectVolume = volume;
}

void SoundEffect::setLoop(bool loop) {
    // Setting the same value again recalculates nothing. The sound must have loaded and the
    // element's duration must be set before looping is switched on; to refresh the count, switch
    // it off and on.
    if (std::exchange(_loop, loop) == loop)
        return;
    if (!loop)
        _actualLoopNumber = 1;
    else
        _actualLoopNumber = lengthInSec() > 0 ? toInt32(std::ceil(_elementDuration / lengthInSec())) : 0;
}

void SoundEffect::setElementDuration(double seconds) {
    if (seconds >= 0)
        _elementDuration = seconds;
}

} // namespace qm
