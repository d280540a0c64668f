#pragma once

#include "soundTools/SoundTrack.h"

namespace qm {

class FolioAttributes;

/// The two long sounds of a canvas, found from a folio's root and driven together. Times are milliseconds.
class CanvasSounds {
public:
    /// A backing track comes over http or https, or else from `basePath` or, without one, "Documents/".
    void load(const FolioAttributes& root, const QString& basePath);
    /// Silences and drops both tracks.
    void clear();

    void play(bool loopBackingTrack);
    void pause();
    void resume();
    void seek(double time);
    /// Plays on from `time`, except a stopped track that ends before it.
    void resumeUnlessOver(double time);
    /// Fades out the tracks and every sound effect.
    void fadeOut();
    static void stopSoundEffects();

    std::shared_ptr<SoundTrack> voiceoverTrack;
    std::shared_ptr<SoundTrack> backingTrack;

private:
    void forEachTrack(const std::function<void(SoundTrack&)>& action) const;
};

} // namespace qm
