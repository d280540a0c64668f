/*
 * Converts between float samples and the two-byte form of a take, and derives counts and times
 * from a number of bytes.
 */
#include "data/Take.h"

#include "runtime/audio/Pcm.h"

#include <QtEndian>

namespace qm::Take {
namespace {

constexpr qsizetype SAMPLE_BYTES = 2;
constexpr double BREATH_MS = 1500;

} // namespace

qsizetype sampleCount(qsizetype byteCount) {
    return byteCount / SAMPLE_BYTES;
}

// A take of 44,100 bytes is one second at 22,050 samples of 2 bytes, which gives 1000 + 1500 =
// 2500 ms.
double sentenceTimeInMS(qsizetype byteCount) {
    return static_cast<double>(byteCount) / (SAMPLE_RATE * SAMPLE_BYTES) * 1000 + BREATH_MS;
}

QByteArray fromSamples(std::span<const float> samples) {
    // May start uninitialised because the loop fills each byte.
    QByteArray take(std::ssize(samples) * SAMPLE_BYTES, Qt::Uninitialized);
    char* out = take.data();
    for (const float sample : samples) {
        qToBigEndian(pcm::toInt16(sample), out);
        out += SAMPLE_BYTES;
    }
    return take;
}

std::vector<float> toSamples(const QByteArray& take, qsizetype first, qsizetype count) {
    std::vector<float> samples(static_cast<std::size_t>(count));
    // For a take of 10 samples, `first` 8 and `count` 4, two samples are read and the last two
    // stay 0.
    const qsizetype end = std::min(first + count, sampleCount(take.size()));
    auto out = samples.begin();
    for (qsizetype i = first; i < end; ++i)
        *out++ = pcm::toFloat(qFromBigEndian<qint16>(take.constData() + i * SAMPLE_BYTES));
    return samples;
}

} // namespace qm::Take
