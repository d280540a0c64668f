/*
 * Lays the takes out in slots that follow each other without gaps, then answers requests for
 * samples from whichever slot covers the position. The constructor does all the checking and ends
 * with the tag, whose digest needs every slot in place.
 */
#include "control/VoiceTrack.h"

#include "control/ProjectUtilities.h"
#include "data/Take.h"
#include "runtime/formats/Digest.h"
#include "runtime/formats/Numbers.h"

namespace qm {
namespace {

QByteArray id3v1Tag(const QString& comment) {
    // Title, artist, album and year stay zero, which puts the comment at 3 + 30 + 30 + 30 + 4 =
    // 97. The genre is the last of 128 bytes.
    constexpr qsizetype commentOffset = 97;
    constexpr qsizetype commentSize = 28;
    constexpr qsizetype genreOffset = 127;
    constexpr char speech = 101;
    const QByteArray upToComment = QByteArray("TAG").leftJustified(commentOffset, '\0');
    return (upToComment + comment.left(commentSize).toLatin1()).leftJustified(genreOffset, '\0') + speech;
}

} // namespace

VoiceTrack::VoiceTrack(const ProjectData& project) {
    double elapsed = 0;
    for (const SentencePtr& sentence : project.sentences) {
        elapsed += ProjectUtilities::timeInFolio(*sentence);
        if (elapsed > MAX_LENGTH_MS)
            throw std::runtime_error("The voiceover is too long");
        // Rounded from the running total, so that rounding errors do not add up.
        const auto end = static_cast<qsizetype>(roundHalfUp(elapsed * Take::SAMPLE_RATE / 1000));
        // `sampleCount()` is still the end of the slot before, or 0 for the first.
        Slot slot{sampleCount(), end, sentence->voiceoverBytes().value_or(QByteArray())};
        if (Take::sampleCount(slot.take.size()) > slot.end - slot.start)
            throw std::runtime_error("Wrote too many audio samples");
        _slots.push_back(std::move(slot));
    }
    _mp3Tag = id3v1Tag(digest());
}

std::vector<float> VoiceTrack::samples(qsizetype first, qsizetype maxCount) const {
    // The first slot that ends after `first`: a position equal to an end belongs to the next slot,
    // and empty slots are passed over.
    const auto slot = std::ranges::upper_bound(_slots, first, {}, &Slot::end);
    if (slot == _slots.end())
        return {};
    return Take::toSamples(slot->take, first - slot->start, std::min(maxCount, slot->end - first));
}

QString VoiceTrack::digest() const {
    QString contents;
    for (const Slot& slot : _slots)
        contents += QString::number(slot.end) + ':' + Digest::md5(slot.take) + ';';
    return Digest::md5(contents.toLatin1());
}

} // namespace qm
