/*
 * Turns float samples into a WAV file and finds the samples in an existing one. The writer starts
 * with a blank header, appends samples through a resampler where the rates differ, and fills the
 * header in at `finish`, when the size is known. The parser walks the chunks, takes the rate from
 * the format chunk and gives a view of the data chunk without copying it.
 */
#include "runtime/audio/Wav.h"

#include "runtime/audio/Pcm.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

namespace qm {
namespace {

constexpr qsizetype RIFF_HEADER_SIZE = 12;
constexpr qsizetype CHUNK_HEADER_SIZE = 8;
constexpr qsizetype FORMAT_SIZE = 16;
constexpr qsizetype HEADER_SIZE = RIFF_HEADER_SIZE + 2 * CHUNK_HEADER_SIZE + FORMAT_SIZE;
constexpr quint16 FORMAT_PCM = 1;
constexpr quint16 CHANNELS = 1;
constexpr quint16 SAMPLE_BYTES = 2;
constexpr quint16 SAMPLE_BITS = 16;

QByteArray header(int sampleRate, qsizetype fileSize) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // Each size field leaves out what comes before its own content: with 1000 samples the file has
    // 2044 bytes, this field says 2036 and the data field 2000.
    out << static_cast<quint32>(fileSize - CHUNK_HEADER_SIZE);
    out.writeRawData("WAVEfmt ", 8);
    // The stream writes each value at the width of its type, so the types matter: 2 + 2 + 4 + 4 +
    // 2 + 2 bytes make up `FORMAT_SIZE`. The product of rate and sample size is an `int`, hence 4
    // bytes.
    out << static_cast<quint32>(FORMAT_SIZE) << FORMAT_PCM << CHANNELS << sampleRate
        << sampleRate * SAMPLE_BYTES << SAMPLE_BYTES << SAMPLE_BITS;
    out.writeRawData("data", 4);
    out << static_cast<quint32>(fileSize - HEADER_SIZE);
    return bytes;
}

/// The rate in a format chunk, or 0 when the chunk describes another kind of sound.
int monoPcmRate(QByteArrayView format) {
    const auto field = [&](int offset) { return qFromLittleEndian<quint16>(format.data() + offset); };
    // The size test has to come first, because `field` reads without a bounds check.
    if (format.size() < FORMAT_SIZE || field(0) != FORMAT_PCM || field(2) != CHANNELS ||
        field(14) != SAMPLE_BITS)
        return 0;
    return qFromLittleEndian<qint32>(format.data() + 4);
}

} // namespace

WavWriter::WavWriter(int inputRate, int outputRate)
    : _inputRate(inputRate), _outputRate(outputRate), _file(HEADER_SIZE, '\0') {
    if (inputRate != outputRate)
        _resampler.emplace(inputRate, outputRate);
}

void WavWriter::reserve(qsizetype inputSamples) {
    // The extra sample makes up for the division rounding down: 100 samples from 44100 to 16000 Hz
    // give 36, and room is made for 37.
    _file.reserve(HEADER_SIZE + (inputSamples * _outputRate / _inputRate + 1) * SAMPLE_BYTES);
}

void WavWriter::write(std::span<const float> samples) {
    append(_resampler ? _resampler->process(samples) : samples);
}

QByteArray WavWriter::finish() {
    // What the resampler still holds must be in the file before its size goes into the header.
    if (_resampler)
        append(_resampler->flush());
    _file.replace(0, HEADER_SIZE, header(_outputRate, _file.size()));
    return std::move(_file);
}

void WavWriter::append(std::span<const float> samples) {
    const qsizetype start = _file.size();
    _file.resize(start + std::ssize(samples) * SAMPLE_BYTES);
    // Taken after the resize, which may move the bytes.
    char* out = _file.data() + start;
    for (const float sample : samples) {
        qToLittleEndian(pcm::toInt16(sample), out);
        out += SAMPLE_BYTES;
    }
}

std::optional<WavView> WavView::parse(QByteArrayView file) {
    if (file.size() < RIFF_HEADER_SIZE || !file.startsWith("RIFF") || !file.sliced(8).startsWith("WAVE"))
        return std::nullopt;
    int rate = 0;
    for (qsizetype at = RIFF_HEADER_SIZE; at + CHUNK_HEADER_SIZE <= file.size();) {
        const QByteArrayView chunk = file.sliced(at);
        const qsizetype size = qFromLittleEndian<quint32>(chunk.data() + 4);
        // A chunk may claim more bytes than the file has left, so its body is cut to what is
        // there.
        const QByteArrayView body =
            chunk.sliced(CHUNK_HEADER_SIZE, std::min(size, chunk.size() - CHUNK_HEADER_SIZE));
        // A data chunk counts only after a format chunk with a usable rate; otherwise it is passed
        // over.
        if (chunk.startsWith("fmt "))
            rate = monoPcmRate(body);
        else if (chunk.startsWith("data") && rate > 0)
            return WavView{rate, body};
        // An odd-sized chunk is followed by a pad byte that its size leaves out: after a chunk of
        // 5 bytes at 12, the next is at 26.
        at += CHUNK_HEADER_SIZE + size + size % 2;
    }
    return std::nullopt;
}

// The index is not checked; it must be at least 0 and below `sampleCount()`.
float WavView::sample(qsizetype index) const {
    return pcm::toFloat(qFromLittleEndian<qint16>(data.data() + index * SAMPLE_BYTES));
}

} // namespace qm
