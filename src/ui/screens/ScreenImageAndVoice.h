#pragma once

#include "control/PictureMeasurement.h"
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
    void process();

    /// The measuring of the rows' pictures, which ends with the page.
    PictureMeasurement _measuring;
    Subscription _measureWait;
};

} // namespace qm
