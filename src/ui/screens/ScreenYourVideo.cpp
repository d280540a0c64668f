/*
 * Plays the project's folio beside its options, and prepares the project for saving online or
 * publishing. A finished load supplies the thumbnail, which online saves need, so those asked for
 * earlier are counted and sent later. Both the save and the publishing go through the same
 * conversion and local save before their own message is told.
 */
#include "ui/screens/ScreenYourVideo.h"

#include "bus/OrvelleBus.h"
#include "common/ui/utilities/ImageFunctions.h"
#include "control/JotterFakeFolio.h"
#include "control/ProjectManager.h"
#include "control/WorkflowManager.h"
#include "osprey/Debug.h"
#include "runtime/formats/Images.h"
#include "ui/controls/OptionsPanelControl.h"
#include "ui/controls/QuillmarkPlayer.h"
#include "ui/symbols/PageSymbols.h"
#include "ui/symbols/VideoSymbols.h"

namespace qm {

ScreenYourVideo::ScreenYourVideo(ProjectPtr project)
    : ProjectScreen("ui.screens::ScreenYourVideo", std::move(project),
                    WorkflowManager::MSG_SHOW_IMAGE_AND_VOICEOVER) {
    _onOptionsChanged = OrvelleBus::listen(ProjectManager::MSG_PROJECT_OPTIONS_CHANGED, this,
                                           &ScreenYourVideo::optionsChanged);

    addProjectHeader(std::make_shared<AssetSectionTitle_YourVideo>());
    addChildAligned(ImageFunctions::createSpriteBox(Theme::PAGE_WIDTH, 2, Theme::SLATE),
                    Alignment::ALIGN_TOP);
    _player = std::make_shared<QuillmarkPlayer>(_project->xmlOutput);
    addChildAligned(_player, Alignment::ALIGN_TOP);
    const auto options = std::make_shared<OptionsPanelControl>(_project);
    addChildAligned(options, Alignment::ALIGN_TOP);
    const auto bar = std::make_shared<AssetPublishSaveBar>();
    addChildAligned(bar, Alignment::ALIGN_BOTTOM);

    _controls += _player->on(COMPLETE, this, &ScreenYourVideo::allLoaded);
    _controls += options->on(OptionsPanelControl::CHANGE, this, &ScreenYourVideo::pauseVideo);
    _controls += bar->btnAccount->on(PRESS, this, &ScreenYourVideo::sendToAccount);
    _controls += bar->btnPublish->on(PRESS, this, &ScreenYourVideo::publish);
}

void ScreenYourVideo::kill() {
    _onOptionsChanged.cancel();
    // Requests that are still waiting are dropped with the page, so none can be sent after it has
    // gone.
    _waitingSaves = 0;
    ProjectScreen::kill();
}

void ScreenYourVideo::pauseVideo() {
    _player->pauseVideo();
}

void ScreenYourVideo::optionsChanged() {
    // The message goes first because refresh() gives the player whatever xmlOutput holds at that
    // moment.
    OrvelleBus::tell(JotterFakeFolio::MSG_REFRESH_OPTIONS, _project);
    refresh();
}

void ScreenYourVideo::refresh() {
    _player->loadProject(_project->xmlOutput);
}

void ScreenYourVideo::allLoaded() {
    // The thumbnail has to be stored before the waiting saves are looked at, since they are held
    // back while it is empty.
    _project->thumbnail = Images::encodePng(_player->getThumbnail());
    startWaitingSaves();
}

void ScreenYourVideo::sendToAccount() {
    // A press is always counted first, even if nothing is missing. The count then goes from 0 to 1
    // and straight back to 0 as the save is sent.
    ++_waitingSaves;
    startWaitingSaves();
}

void ScreenYourVideo::startWaitingSaves() {
    // Two presses before the first load leave the count at 2, and the loop then sends two saves.
    // If the folio is still null, they keep waiting until the next finished load or press.
    while (_waitingSaves > 0 && !_project->thumbnail.isEmpty() && !_project->folio.isNull()) {
        // Lowered before the telling, so that a call which leads back here cannot send the same
        // request twice.
        --_waitingSaves;
        prepareUploadAndTell(WorkflowManager::MSG_SAVE_FOLIO_ONLINE);
    }
}

void ScreenYourVideo::publish() {
    Debug::log("Confirm Playvio publish =======================");
    prepareUploadAndTell(WorkflowManager::MSG_SHOW_PUBLISH_CONFIRM);
}

void ScreenYourVideo::prepareUploadAndTell(Message<ProjectPtr> message) {
    // Conversion comes first so that both the local save and the final message work with the
    // converted project.
    OrvelleBus::tell(JotterFakeFolio::MSG_CONVERT_PROJECT_FOR_UPLOAD, _project);
    OrvelleBus::tell(ProjectManager::MSG_SAVE_PROJECT, _project);
    OrvelleBus::tell(message, _project);
}

} // namespace qm
