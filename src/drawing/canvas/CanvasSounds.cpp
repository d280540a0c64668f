/*
 * Finds a folio's voice-over and backing track, then steers both with the same calls. `load` drops
 * the old pair before it opens the new one, and either track may end up null. The playback methods
 * go through `forEachTrack`, or test for null themselves, so a folio with one track or none needs
 * no special care from the caller.
 */
#include "drawing/canvas/CanvasSounds.h"

#include "bus/OrvelleBus.h"
#include "common/DataStore.h"
#include "common/ui/utilities/Reporters.h"
#include "common/utilities/IDUtil.h"
#include "database/DrawingData.h"
#include "drawing/element/FolioAttributes.h"
#include "soundTools/SoundEffect.h"

namespace qm {
namespace {

constexpr auto REPORTER = Reporters::DRAW_CANVAS;

File cached(const QString& name) {
    return DrawGlobals::cachePath(name).file;
}

// The names come from the folio and become part of a path, so one that is not plain is logged and
// refused.
bool namesAFile(const QString& attribute, const QString& name) {
    if (IDUtil::isPlainName(name))
        return true;
    SupportLog::report(REPORTER, "ignoring " + attribute + ": it cannot name a file",
                       LogLevel::InvalidContent);
    return false;
}

// The handler covers the whole body, so a `FileError` while moving or reading a file costs the
// folio its voice-over and not the load.
std::shared_ptr<SoundTrack> openVoiceover(const QString& id) try {
    if (!namesAFile("uniqueID", id))
        return nullptr;
    // Has to come before the search below, which then finds the file under its permanent ending.
    if (const File legacy = cached(id + ".drawing.voiceover.mp3"); legacy.exists())
        legacy.moveTo(cached(id + DrawingData::DRAWING_VOICEOVER_PERM_EXTENSION));

    // The order decides: when both files exist, the temporary one is played.
    for (const auto ending :
         {DrawingData::DRAWING_VOICEOVER_TEMP_EXTENSION, DrawingData::DRAWING_VOICEOVER_PERM_EXTENSION}) {
        if (cached(id + ending).exists())
            return std::make_shared<SoundTrack>(DataStore::cachePath() + id + ending, true);
    }
    // The last resort is a file of bare sound data, which the track takes from memory and not from
    // a path.
    const File samples = cached(id + ".drawing.voiceover");
    if (!samples.exists())
        return nullptr;
    auto track = std::make_shared<SoundTrack>(QString(), false, true);
    track->createBackingFromBA(samples.read());
    return track;
} catch (const FileError& error) {
    SupportLog::report(REPORTER, QString("voiceOver: ") + error.what(), LogLevel::CaughtError);
    return nullptr;
}

std::shared_ptr<SoundTrack> openBackingTrack(const FolioAttributes& root, const QString& basePath) {
    // Backslashes are turned first so that the split below sees them: "C:\music\song.mp3" becomes
    // "song.mp3". A web address keeps its path.
    QString name = root.text("backingTrack").replace('\\', '/');
    if (!name.startsWith(u"http://", Qt::CaseInsensitive) &&
        !name.startsWith(u"https://", Qt::CaseInsensitive)) {
        // The document has no say in the folder.
        name = name.section('/', -1);
        if (!namesAFile("backingTrack", name))
            return nullptr;
    }
    std::optional<TrackInfo> info;
    // The author is read only along with a title; without one the track gets no info.
    if (root.has("backingTrackTitle"))
        info = {root.text("backingTrackTitle"), root.text("backingTrackAuthor")};
    return std::make_shared<SoundTrack>(DrawGlobals::checkURL(name, true, basePath), true, false, info);
}

void takeVolume(const std::shared_ptr<SoundTrack>& track, double volume) {
    // Zero or less leaves the track at its own volume, so a stored 0 does not mute it.
    if (track && volume > 0)
        track->setVolume(volume);
}

} // namespace

void CanvasSounds::load(const FolioAttributes& root, const QString& basePath) {
    clear();
    // The attribute only says that there is a voice-over; the file is found by the folio's
    // `uniqueID`.
    if (!root.text("voiceOver").isEmpty())
        voiceoverTrack = openVoiceover(root.text("uniqueID"));
    if (voiceoverTrack)
        voiceoverTrack->isVoiceOver = true;
    if (!root.text("backingTrack").isEmpty())
        backingTrack = openBackingTrack(root, basePath);
    takeVolume(voiceoverTrack, root.number("voiceOverVolume"));
    takeVolume(backingTrack, root.number("backingTrackVolume"));
}

void CanvasSounds::clear() {
    // Stopped before being let go, as another owner of the shared pointer could keep a track alive
    // and sounding.
    forEachTrack([](SoundTrack& track) { track.stop(true, true); });
    voiceoverTrack.reset();
    backingTrack.reset();
}

void CanvasSounds::play(bool loopBackingTrack) {
    if (voiceoverTrack)
        voiceoverTrack->play(false);
    if (backingTrack)
        backingTrack->play(loopBackingTrack);
}

void CanvasSounds::pause() {
    forEachTrack(&SoundTrack::pause);
}

void CanvasSounds::resume() {
    forEachTrack([](SoundTrack& track) { track.resume(); });
}

void CanvasSounds::seek(double time) {
    forEachTrack([time](SoundTrack& track) {
        track.stop(false, true);
        track.resume(time);
    });
}

void CanvasSounds::resumeUnlessOver(double time) {
    forEachTrack([time](SoundTrack& track) {
        // The length is in seconds and the time in milliseconds. For a stopped track of 30
        // seconds, 20000 clears the mark and it plays on; at 45000 the mark stays and it keeps
        // silent. A track that was not stopped is resumed at whatever time is given.
        if (time < track.lengthInSec() * 1000)
            track.hasStopped = false;
        if (!track.hasStopped)
            track.resume(time);
    });
}

void CanvasSounds::fadeOut() {
    forEachTrack([](SoundTrack& track) { track.stop(false, false); });
    stopSoundEffects();
}

void CanvasSounds::stopSoundEffects() {
    // Goes out over the bus, so it is not limited to effects that this object knows of.
    OrvelleBus::tell(SoundEffect::MSG_STOP_SFX);
}

void CanvasSounds::forEachTrack(const std::function<void(SoundTrack&)>& action) const {
    // The list holds copies of the pointers, so a track outlives its action even if the action
    // resets the member.
    for (const auto& track : {voiceoverTrack, backingTrack}) {
        if (track)
            action(*track);
    }
}

} // namespace qm
