#include "ui/screens/ScreenImageAndVoice.h"

#include "bus/OrvelleBus.h"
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
        rows->addChildAligned(std::make_shared<SentencePanelControl>(sentence, _measuring),
                              Alignment::ALIGN_TOP);
    rows->setWidth(Theme::PAGE_WIDTH);
    rows->setHeight(rows->itemTotalHeight());
    addChildAligned(Scroller::forList(rows), Alignment::ALIGN_FULL);
}

void ScreenImageAndVoice::kill() {
    // The overlay that the wait put up goes with it.
    if (_measureWait.active())
        OrvelleBus::tell(WorkflowManager::MSG_HIDE_LOADING);
    _measureWait.cancel();
    ProjectScreen::kill();
}

// A press in the page's first moments comes before its thumbnails have measured their pictures, which the
// folio would then pile on top of each other. The overlay keeps the page still meanwhile: a take begun
// under the conversion would be lost.
void ScreenImageAndVoice::validateAndNext() {
    if (_measureWait.active())
        return;
    saveName();
    // A project without pictures is refused at once, and needs no measurements.
    if (!_measuring.pending() || !_project->containsOneValidImage())
        return process();
    OrvelleBus::tell(WorkflowManager::MSG_SHOW_LOADING);
    processWhenMeasured(Clock::now() + LONGEST_MEASURE_WAIT_MS);
}

void ScreenImageAndVoice::processWhenMeasured(double deadline) {
    if (!_measuring.pending() || Clock::now() >= deadline)
        return process();
    _measureWait = Clock::setTimeout(std::min(Clock::FRAME_MS, deadline - Clock::now()),
                                     [this, deadline] { processWhenMeasured(deadline); });
}

void ScreenImageAndVoice::process() {
    _measureWait.cancel();
    OrvelleBus::tell(WorkflowManager::MSG_PROCESS_SENTENCES, _project);
}

} // namespace qm
