#pragma once

#include "ui/screens/ProjectScreen.h"

namespace qm {

/// The second page: a row for each sentence, in which its picture is chosen and its voiceover recorded.
class ScreenImageAndVoice : public ProjectScreen {
public:
    explicit ScreenImageAndVoice(ProjectPtr project);

protected:
    void kill() override;

private:
    void validateAndNext();
    void processWhenMeasured(double deadline);

    Subscription _measureWait;
};

} // namespace qm
