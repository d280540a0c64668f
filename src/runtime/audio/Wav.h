// Writes and reads WAV files of mono 16-bit PCM, held in memory.
#pragma once

#include "runtime/audio/Resampler.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <span>

namespace qm {

/// Builds a WAV file from float samples, converting their rate on the way.
class WavWriter {
public:
    WavWriter(int inputRate, int outputRate);

    /// Makes room for that many input samples, so that a long file is not copied as it grows.
    void reserve(qsizetype inputSamples);
    void write(std::span<const float> samples);
    /// The whole file. Nothing may be written afterwards.
    QByteArray finish();

private:
    void append(std::span<const float> samples);

    int _inputRate;
    int _outputRate;
    std::optional<Resampler> _resampler;
    QByteArray _file;
};

/// The sound in a WAV file. It points into the file's bytes and must not outlive them.
struct WavView {
    int sampleRate = 0;
    /// Little-endian 16-bit samples.
    QByteArrayView data;

    /// Absent for anything but mono 16-bit PCM. A file that is cut short gives the samples it has.
    static std::optional<WavView> parse(QByteArrayView file);

    qsizetype sampleCount() const { return data.size() / 2; }
    float sample(qsizetype index) const;
};

} // namespace qm
