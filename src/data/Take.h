#pragma once

#include <QByteArray>

#include <span>
#include <vector>

/// The form of a sentence's recording, in memory and on disk: 16-bit signed big-endian mono samples
/// without a header. A stray last byte belongs to no sample.
namespace qm::Take {

inline constexpr int SAMPLE_RATE = 22'050;

qsizetype sampleCount(qsizetype byteCount);
/// The time of a sentence whose take has that many bytes: its length and a breath of 1.5 seconds.
double sentenceTimeInMS(qsizetype byteCount);

QByteArray fromSamples(std::span<const float> samples);
/// The samples from `first` on, with silence where the take has ended.
std::vector<float> toSamples(const QByteArray& take, qsizetype first, qsizetype count);

} // namespace qm::Take
