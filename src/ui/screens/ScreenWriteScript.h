#pragma once

#include "data/ProjectData.h"
#include "ui/screens/ScreenBase.h"

namespace qm {

class ScriptField;

/// The first page, where the script is typed. While the script is analysed it shows each sentence in turn.
class ScreenWriteScript : public ScreenBase {
public:
    /// Everyone's first video: each sentence is worded to find a fitting picture, and the whole to fit the
    /// field without scrolling.
    static constexpr auto SAMPLE_SCRIPT =
        "Whiteboard animation turns your lesson into a presentation that is drawn as you speak.\n"
        "Producing a video like that used to cost a lot of money, and you had to wait for weeks.\n"
        "It has always needed the skills of an artist, with years of training in how to draw.\n"
        "Quillmark from Orvelle makes it easy as magic!";

    /// Until the sample has been shown, which happens once in a run.
    static inline bool onlyOnce = true;

    explicit ScreenWriteScript(ProjectPtr project);

protected:
    void kill() override;

private:
    void validateAndNext();
    void processSentence(const SentencePtr& sentence);

    ProjectPtr _project;
    /// Null once the sentences are being shown.
    std::shared_ptr<ScriptField> _field;
    std::shared_ptr<ContainerBase> _lowerArea = std::make_shared<ContainerBase>();
    /// The guide, and later the latest sentence.
    DisplayObjectPtr _shownBelow;
    Subscription _onSentence;
};

} // namespace qm
