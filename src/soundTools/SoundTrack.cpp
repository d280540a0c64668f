/*
 * Plays one sound through at most one channel, and replaces the sound whenever the address
 * changes. setUrl ends playback, makes a fresh Sound and loads it; its events come back as
 * TRACK_READY or INVALID_TRACK. play, resume and each turn of a loop get their channel from
 * newChannel, and stopChannel ends it together with a running fade. For a file that is not PCM,
 * makeTrackLocal leads back to setUrl, at once for an existing copy or through storeCopy after a
 * download.
 */
#include "soundTools/SoundTrack.h"

#include "common/FilePro.h"
#include "common/ui/utilities/SupportLog.h"
#include "osprey/Debug.h"
#include "runtime/formats/Zip.h"
#include "runtime/time/Tween.h"

#include <cmath>

namespace qm {
namespace {

constexpr auto REPORTER = "soundTools::SoundTrack";
constexpr double START_MS = 5;
constexpr double FADE_MS = 1000;

void report(const QString& message) {
    SupportLog::report(REPORTER, message, LogLevel::CaughtError);
}

} // namespace

SoundTrack::SoundTrack(const QString& url, bool loadNow, bool isPCM, std::optional<TrackInfo> info,
                       QString origin)
    : trackInfo(std::move(info)), trackOrigin(std::move(origin)), _url(url), _isPCM(isPCM) {
    makeSound();
    if (loadNow)
        setUrl(url);
    // setUrl goes through stop, which sets this flag, so a track that loads at once would
    // otherwise start out as stopped.
    hasStopped = false;
}

void SoundTrack::makeSound() {
    // The old subscriptions go first, so that a sound being replaced can no longer change loaded
    // or raise events here.
    dropSound();
    sound = std::make_shared<Sound>();
    _soundEvents += sound->on(Sound::COMPLETE, [this] {
        loaded = true;
        dispatch(TRACK_READY);
    });
    _soundEvents += sound->on(Sound::IO_ERROR, [this] {
        report("invalid Sound IO event (" + sound->url() + ")");
        loaded = false;
        dispatch(INVALID_TRACK);
    });
}

void SoundTrack::dropSound() {
    _soundEvents.clear();
    sound.reset();
    loaded = false;
}

void SoundTrack::setUrl(const QString& url) {
    _url = url;
    // Ends the channel at once, because a fade would go on playing the old sound while the new one
    // loads.
    stop(false, true);
    makeSound();
    if (_isPCM) {
        load();
        return;
    }
    Debug::log("SoundURL is " + SoundFiles::request(_url));
    if (!SoundFiles::startLoading(*sound, _url, REPORTER))
        dispatch(INVALID_TRACK);
}

void SoundTrack::load() {
    if (!sound || _url.isEmpty())
        return;
    // Samples are read and handed over within this call, and a file that cannot be read goes on as
    // empty data.
    if (_isPCM)
        createBackingFromBA(FilePro(_url).readFile().value_or(QByteArray()));
    else
        sound->load(SoundFiles::locate(_url));
}

void SoundTrack::play(bool loop) {
    _loop = loop;
    if (!sound)
        return;
    stopChannel();
    if (auto channel = newChannel(START_MS))
        _channel = std::move(*channel);
}

void SoundTrack::pause() {
    // Read before stopChannel drops the channel. Without a channel this stores -1, which resume
    // turns away.
    _pausePosition = _channel ? _channel->position() : -1;
    stopChannel();
}

void SoundTrack::resume(double position) {
    if (position == -1)
        position = _pausePosition;
    if (!sound || !std::isfinite(position) || position < 0)
        return;
    stopChannel();
    _pausePosition = -1;
    // While the length is still 0 the position is passed on unchecked. Past the end a looping
    // track wraps round: 7500 in a sound of 3000 ms resumes at 1500.
    if (const double length = sound->length(); length > 0 && position >= length) {
        if (!_loop)
            return;
        position = std::fmod(position, length);
    }
    if (auto channel = newChannel(position))
        _channel = std::move(*channel);
    else
        report("resume: " + channel.error());
}

Result<std::unique_ptr<SoundChannel>> SoundTrack::newChannel(double position) {
    // Without a loop the finished channel stays, so that a later pause saves the end position.
    const auto atEnd = [this] {
        if (!_loop)
            return;
        if (auto channel = newChannel(START_MS))
            _channel = std::move(*channel);
    };
    // play and resume cancel the fade before they come here, so only a loop that restarts in
    // mid-fade takes fadeVolume and goes on at the faded level.
    return sound->play(
        {.startMs = position, .volume = _fade.active() ? fadeVolume : _volume, .onComplete = atEnd});
}

void SoundTrack::stop(bool kill, bool immediate) {
    if (kill || immediate)
        stopChannel();
    else if (_channel)
        fadeOut();
    // Only a kill gives up a running download. After another stop it can still arrive and be taken
    // over.
    if (kill) {
        _download.cancel();
        dropSound();
    }
    hasStopped = true;
}

void SoundTrack::stopChannel() {
    // The fade goes before the channel, because its steps use _channel without a check.
    _fade.cancel();
    _channel.reset();
}

void SoundTrack::fadeOut() {
    fadeVolume = _volume;
    const auto apply = [this](double volume) {
        fadeVolume = volume;
        _channel->setVolume(volume);
    };
    _fade = Tween{
        .from = _volume, .to = 0, .duration = FADE_MS, .apply = apply, .done = [this] {
            stopChannel();
        }}.start();
}

void SoundTrack::setVolume(double volume) {
    _volume = volume;
    if (_channel)
        _channel->setVolume(volume);
}

void SoundTrack::makeTrackLocal(bool custom) {
    // Kept for storeCopy, which runs later, when the download has arrived.
    _custom = custom;
    _download.cancel();
    if (const auto name = SoundFiles::existingCopy(_url); name && !custom) {
        setUrl(*name);
        dispatch(GOT_LOCAL_TRACK_DATA);
        return;
    }
    _download =
        SoundFiles::download(_url, *this, [this](const QByteArray& file) { createBackingFromBA(file); });
}

void SoundTrack::createBackingFromBA(const QByteArray& bytes) {
    if (_isPCM)
        loadSamples(bytes);
    else
        storeCopy(bytes);
}

void SoundTrack::loadSamples(const QByteArray& bytes) {
    // Samples that do not inflate are taken to be uncompressed and used as they came.
    const Result<QByteArray> inflated = inflateZlib(bytes);
    if (!inflated)
        Debug::error("SoundTrack not compressed");
    if (!sound)
        return;
    try {
        sound->loadPCM(inflated.valueOr(bytes));
    } catch (const std::exception& error) {
        report(QString("createBackingFromBA: ") + error.what());
    }
}

void SoundTrack::storeCopy(const QByteArray& file) {
    const Result<QString> name = SoundFiles::storeCopy(file, _custom ? QString() : _url, ".backingtrack.mp3");
    if (!name) {
        report("createBackingFromBA: " + name.error());
        dispatch(DOWNLOAD_ERROR);
        return;
    }
    // The address changes before the event, so listeners already find the local name in url(),
    // though the sound may still be loading.
    setUrl(*name);
    dispatch(GOT_LOCAL_TRACK_DATA);
}

} // namespace qm
