#pragma once

#include "bus/Message.h"
#include "data/ProjectData.h"
#include "runtime/Subscription.h"

#include <QSet>
#include <QStringList>

namespace qm {

/// Cuts a project's script into sentences and proposes library pictures for each, one fragment a tick so that
/// the script page can show its progress. Sentences whose text has not changed are kept with all they hold.
class SentencesManager {
public:
    static constexpr double MIN_SENTENCE_TIME_MS = SentenceData::MIN_SENTENCE_TIME_MS;
    /// The pause after each picture of a folio, and the camera's move to the next.
    static constexpr double DEFAULT_PAUSE_MS = 1200;
    static constexpr double DEFAULT_TRANSITION_MS = 500;

    /// Starts an analysis, and gives up any that is under way.
    static constexpr Message<ProjectPtr> MSG_SCRIPT_TO_SENTENCES{"msg_script_to_sentences"};
    /// Told for each new sentence before its words are looked up.
    static constexpr Message<SentencePtr> MSG_PROCESSING_SENTENCE_TEXT{"msg_processing_sentence_text"};
    /// Told once the project's sentences have been replaced.
    static constexpr Message<ProjectPtr> MSG_SENTENCES_CREATED{"msg_sentences_created"};

    SentencesManager();

    /// Adds the fragment's sentence to the analysis, unless it has no letter a to z and no digit.
    void addNewSentence(const QString& fragment);

    /// How long the text takes to say, and at least `MIN_SENTENCE_TIME_MS`.
    static double estimateTimeInMS(const QString& text);

private:
    struct Analysis {
        ProjectPtr project;
        QStringList fragments;
        std::vector<SentencePtr> previousSentences;
        std::vector<SentencePtr> newSentences;
        /// No picture is the popular one of two sentences.
        QSet<QString> usedPopularImages;
    };

    void start(const ProjectPtr& project);
    void scheduleTick();
    void tick();
    void finish();

    Analysis _analysis;
    Subscription _onScript;
    Subscription _nextTick;
};

} // namespace qm
