/*
 * Shifts playback time from sentences without a picture to neighbours that have one. The sentences
 * are changed in place through shared pointers, so the lists that are passed around are copies,
 * but the sentences in them are not. A recalculation resets all of them, moves the time in script
 * order and then reads the results.
 */
#include "control/SentenceUtilities.h"

#include "common/utilities/VectorUtilities.h"
#include "runtime/formats/Numbers.h"

namespace qm {
namespace {

using Sentences = SentenceUtilities::Sentences;

/// The first sentence with a picture that is met when walking from `from` in steps of `direction`.
SentencePtr nearestWithImage(const SentencePtr& from, const Sentences& sentences, int direction) {
    std::ptrdiff_t index = std::ranges::find(sentences, from) - sentences.begin();
    SentencePtr neighbour;
    // Steps before it looks, so a sentence is not its own neighbour; a null neighbour ends the
    // walk.
    do {
        index += direction;
        neighbour = VectorUtilities::getRangeSafeIndex(sentences, index);
    } while (neighbour && neighbour->chooseNoImage);
    return neighbour;
}

template <class Time>
std::vector<int> readTimes(const Sentences& sentences, Time time) {
    std::vector<int> times;
    for (const SentencePtr& sentence : sentences)
        times.push_back(toInt32(std::invoke(time, sentence)));
    return times;
}

} // namespace

std::vector<int> SentenceUtilities::recalculateTimingForNoImages(ProjectData& project) {
    // All resets come before the first transfer, since time may go to a later sentence, whose own
    // reset would wipe out what it had received.
    std::ranges::for_each(project.sentences, resetSentenceTimings);
    for (const SentencePtr& sentence : project.sentences)
        processSentence(sentence, project.sentences);
    return readPlaybackTimingsFromSentences(project.sentences);
}

Sentences SentenceUtilities::getSentencesWithImages(Sentences sentences) {
    std::erase_if(sentences, [](const SentencePtr& sentence) { return sentence->chooseNoImage; });
    return sentences;
}

Sentences SentenceUtilities::getSentencesWithoutImages(Sentences sentences) {
    std::erase_if(sentences, [](const SentencePtr& sentence) { return !sentence->chooseNoImage; });
    return sentences;
}

std::vector<int> SentenceUtilities::readPlaybackTimingsFromSentences(const Sentences& sentences) {
    return readTimes(sentences, &SentenceData::playbackTimeInMS);
}

std::vector<int> SentenceUtilities::readTimingsFromSentences(const Sentences& sentences) {
    return readTimes(sentences, &SentenceData::timeInMS);
}

void SentenceUtilities::resetSentenceTimings(const SentencePtr& sentence) {
    sentence->resetPlaybackTimeInMS();
}

// With playback times of 2000, 3000 and 1000 and a picture only in the middle, the first finds
// nothing before it and gives forward, the third gives back, and the result is 0, 6000, 0.
void SentenceUtilities::processSentence(const SentencePtr& sentence, const Sentences& sentences) {
    if (sentence->chooseNoImage && !processPreviousSentences(sentence, sentences))
        processNextSentences(sentence, sentences);
}

bool SentenceUtilities::processPreviousSentences(const SentencePtr& sentence, const Sentences& sentences) {
    return processNoImageSentences(*sentence, nearestWithImage(sentence, sentences, -1));
}

bool SentenceUtilities::processNextSentences(const SentencePtr& sentence, const Sentences& sentences) {
    return processNoImageSentences(*sentence, nearestWithImage(sentence, sentences, +1));
}

// The giver drops to 0 as the receiver gains, so the total stays the same. Without a receiver the
// sentence keeps its time, as when no sentence has a picture.
bool SentenceUtilities::processNoImageSentences(SentenceData& sentence, const SentencePtr& receiver) {
    if (receiver)
        receiver->playbackTimeInMS += std::exchange(sentence.playbackTimeInMS, 0);
    return receiver != nullptr;
}

} // namespace qm
