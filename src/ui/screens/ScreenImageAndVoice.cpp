#include "ui/screens/ScreenImageAndVoice.h"

#include "bus/OrvelleBus.h"
#include "control/PictureMeasurement.h"
#include "control/WorkflowManager.h"
#include "runtime/time/Clock.h"
#include "ui/controls/Scroller.h"
#include "ui/controls/SentencePanelControl.h"
#include "ui/symbols/PageSymbols.h"

namespace qm {
namespace {

/// After this a picture that is still rendering is given up on.
constexpr double LONGEST_MEASURE_WAIT_MS = 1000;

} // namespace

ScreenImageAndVoice::ScreenImageAndVoice(ProjectPtr project)
    : ProjectScreen("ui.screens::ScreenImageAndVoice", std::move(project),
                    WorkflowManager::MSG_SHOW_ENTER_SCRIPT) {
    const auto title = std::make_shared<AssetSectionTitle_ImageVoice>();
    addProjectHeader(title);
    _controls += title->btnNext->on(PRESS, this, &ScreenImageAndVoice::validateAndNext);

    const auto rows = std::make_shared<ContainerBase>();
    for (const SentencePtr& sentence : _project->sentences)
        rows->addChildAligned(std::make_shared<SentencePanelControl>(sentence), Alignment::ALIGN_TOP);
    rows->setWidth(Theme::PAGE_WIDTH);
    rows->setHeight(rows->itemTotalHeight());
    addChildAligned(Scroller::forList(rows), Alignment::ALIGN_FULL);
}

void ScreenImageAndVoice::kill() {
    _measureWait.cancel();
    ProjectScreen::kill();
}

void ScreenImageAndVoice::validateAndNext() {
    saveName();
    processWhenMeasured(Clock::now() + LONGEST_MEASURE_WAIT_MS);
}

// A press in the page's first moments comes before its thumbnails have measured their pictures, which the
// folio would then pile on top of each other.
void ScreenImageAndVoice::processWhenMeasured(double deadline) {
    _measureWait.cancel();
    if (PictureMeasurement::pending() && Clock::now() < deadline)
        _measureWait =
            Clock::setTimeout(Clock::FRAME_MS, [this, deadline] { processWhenMeasured(deadline); });
    else
        OrvelleBus::tell(WorkflowManager::MSG_PROCESS_SENTENCES, _project);
}

} // namespace qm
