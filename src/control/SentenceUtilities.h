#pragma once

#include "data/ProjectData.h"

namespace qm {

/// Works out how long each picture stays: a sentence without one gives its time to the nearest picture
/// before it, or else to the nearest after it.
class SentenceUtilities {
public:
    using Sentences = std::vector<SentencePtr>;

    /// Sets every sentence's `playbackTimeInMS`, and returns them in order.
    static std::vector<int> recalculateTimingForNoImages(ProjectData& project);

    static Sentences getSentencesWithImages(Sentences sentences);
    static Sentences getSentencesWithoutImages(Sentences sentences);
    static std::vector<int> readPlaybackTimingsFromSentences(const Sentences& sentences);
    static std::vector<int> readTimingsFromSentences(const Sentences& sentences);

private:
    static void resetSentenceTimings(const SentencePtr& sentence);
    static void processSentence(const SentencePtr& sentence, const Sentences& sentences);
    /// These two say whether they found a picture to take the time.
    static bool processPreviousSentences(const SentencePtr& sentence, const Sentences& sentences);
    static bool processNextSentences(const SentencePtr& sentence, const Sentences& sentences);
    static bool processNoImageSentences(SentenceData& sentence, const SentencePtr& receiver);
};

} // namespace qm
