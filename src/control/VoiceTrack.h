#pragma once

#include "data/ProjectData.h"

namespace qm {

/// A project's takes as one track. Each starts where its sentence starts in the folio, and silence
/// fills the rest of the sentence's slot. Later changes to the project do not reach the track.
class VoiceTrack {
public:
    /// The track is held in memory while it is encoded, and a project file may claim any time.
    static constexpr double MAX_LENGTH_MS = 2 * 60 * 60 * 1000;

    /// Throws `std::runtime_error` when a take cannot be read or is longer than its slot, or when
    /// the track would be too long.
    explicit VoiceTrack(const ProjectData& project);

    /// At `Take::SAMPLE_RATE`.
    qsizetype sampleCount() const { return _slots.empty() ? 0 : _slots.back().end; }
    /// At most `maxCount` samples from `first` on, and at least one while the track lasts.
    std::vector<float> samples(qsizetype first, qsizetype maxCount) const;

    /// The bytes with which this track's MP3 ends, and no other track's: an ID3v1 tag that holds a
    /// digest of the takes and slots. Being part of the file, it cannot get out of step with it.
    const QByteArray& mp3Tag() const { return _mp3Tag; }

private:
    struct Slot {
        qsizetype start;
        qsizetype end;
        QByteArray take;
    };

    QString digest() const;

    std::vector<Slot> _slots;
    QByteArray _mp3Tag;
};

} // namespace qm
