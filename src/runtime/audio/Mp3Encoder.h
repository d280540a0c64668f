// Encodes a WAV file to MP3 with Shine, a frame at a time, so that the caller decides when to yield.
#pragma once

#include "runtime/audio/Wav.h"

#include <QByteArray>

#include <memory>

struct shine_global_flags;

namespace qm {

/// The MP3 plays at the level of the WAV less 1 dB and 24 ms late, and holds its last sample.
class Mp3Encoder {
public:
    static constexpr int KILOBITS_PER_SECOND = 128;
    /// What the samples are multiplied by before Shine sees them.
    static constexpr float INPUT_LEVEL = 0.4F;

    /// Throws std::runtime_error unless `wav` is mono 16-bit PCM at 32,000, 44,100 or 48,000 Hz.
    explicit Mp3Encoder(QByteArray wav);

    bool finished() const { return !_shine; }
    void encodeFrame();
    /// In percent.
    int progress() const;
    /// Whole once `finished`.
    const QByteArray& mp3() const { return _mp3; }

private:
    void finish();

    QByteArray _wav;
    WavView _sound;
    qsizetype _position = 0;
    std::unique_ptr<shine_global_flags, void (*)(shine_global_flags*)> _shine;
    QByteArray _mp3;
};

} // namespace qm
