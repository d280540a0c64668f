#pragma once

#include "control/VoiceTrack.h"
#include "runtime/audio/Mp3Encoder.h"

namespace qm {

/// Turns a voice track into a WAV file and that into an MP3, a little at a time.
class VoiceTrackRenderer {
public:
    static constexpr int OUTPUT_SAMPLE_RATE = 44'100;

    explicit VoiceTrackRenderer(VoiceTrack track);

    bool finished() const { return _encoder && _encoder->finished(); }
    /// Does well under a millisecond of the work. Throws `std::runtime_error`.
    void advance();
    /// The file, with the track's tag; empty until `finished`.
    QByteArray mp3() const;

private:
    void joinVoiceoverPartials();

    VoiceTrack _track;
    qsizetype _joined = 0;
    WavWriter _wav;
    std::optional<Mp3Encoder> _encoder;
};

} // namespace qm
