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
        "Whiteboard animation tells your story with a hand that draws pictures as you speak.\n"
        "Making such a video used to cost a lot of money and take many weeks.\n"
        "You needed the skills of an artist, an animator and a sound engineer.\n"
        "Now Quillmark from Orvelle makes it as easy as magic!";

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
