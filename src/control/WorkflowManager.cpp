/*
 * Drives a project from script to finished video by answering bus messages. Each slow step shows
 * the loading overlay, saves the project and, after a short wait, tells the manager that does the
 * work; the manager's answer comes back as another message, which hides the overlay, saves again
 * and opens the next page. Publishing and saving online first pass the account gate, which lets
 * the action go on or asks the user to log in. The project of such a request stays in
 * `_activeProject`, because the message that later starts the upload carries no project.
 */
#include "control/WorkflowManager.h"

#include "bus/OrvelleBus.h"
#include "control/ConnectionManager.h"
#include "control/CreditManager.h"
#include "control/JotterFakeFolio.h"
#include "control/OrvelleUserManager.h"
#include "control/ProjectManager.h"
#include "control/PublishManager.h"
#include "control/QMImageLibrary.h"
#include "control/SentencesManager.h"
#include "control/VoiceoverManager.h"
#include "control/WebLinks.h"
#include "osprey/Debug.h"
#include "runtime/Device.h"
#include "runtime/time/Clock.h"
#include "server/GoogleLog.h"

namespace qm {
namespace {

constexpr double OVERLAY_WAIT_MS = 100;

void showMessage(const QString& text) {
    OrvelleBus::tell(WorkflowManager::MSG_SHOW_MESSAGE_DIALOG, text);
}

void appStart() {
    GoogleLog::logEvent("app", "start", "");
    OrvelleBus::tell(ProjectManager::MSG_NEW_PROJECT);
}

// Ends a step that went well. The save before the step could not contain its results, so the
// project is saved again here, before the next page is told to show it.
void finishStep(const ProjectPtr& project, Message<ProjectPtr> nextPage) {
    OrvelleBus::tell(WorkflowManager::MSG_HIDE_LOADING);
    OrvelleBus::tell(ProjectManager::MSG_SAVE_PROJECT, project);
    OrvelleBus::tell(nextPage, project);
}

void gotSentences(const ProjectPtr& project) {
    finishStep(project, WorkflowManager::MSG_SHOW_IMAGE_AND_VOICEOVER);
}

void showVideoScreen(const ProjectPtr& project) {
    finishStep(project, WorkflowManager::MSG_SHOW_YOUR_VIDEO_SCREEN);
}

// The counterpart of `showVideoScreen`. Without it the overlay that `processSentences` put up
// would stay. No save is needed, since the project was saved before the conversion began.
void conversionFailed() {
    OrvelleBus::tell(WorkflowManager::MSG_HIDE_LOADING);
    showMessage("Your video could not be prepared. Please try again.");
}

void keepAwake() {
    Device::setIdleMode(Device::IdleMode::KeepAwake);
}

void notKeepAwake() {
    Device::setIdleMode(Device::IdleMode::Normal);
}

void tryLoginIfSavedDetails() {
    OrvelleBus::tell(OrvelleUserManager::MSG_LOGIN_IF_SAVED_DETAILS);
}

/// The account gate: whether an online action may go on. If not, the user is asked to log in or register,
/// and shown `reason`.
bool amIAllowedPhase1(const QString& reason, OrvelleUserManager::Redirect afterLogin = {}) {
    if (OrvelleUserManager::sessionActive)
        return true;
    Debug::log("No active session");
    // Offline, a remembered email is enough: with no session and an email set, the answer is true
    // offline, but online the user is asked to log in. Only saving online gets here without a
    // connection, as publishing turns back earlier.
    if (!ConnectionManager::connected && !OrvelleUserManager::email.isEmpty())
        return true;

    GoogleLog::logEvent("account", "need acc", "ask login or reg");
    // Both callers leave `afterLogin` out, so the redirect told here is empty.
    if (ConnectionManager::connected)
        OrvelleBus::tell(OrvelleUserManager::MSG_CREATE_OR_LOGIN_THEN_REDIRECT_IF_LOGIN, afterLogin);
    else
        showMessage("To get your Orvelle account make sure you’re connected to the internet.");
    if (!reason.isEmpty())
        OrvelleBus::tell(WorkflowManager::MSG_SHOW_MESSAGE_DIALOG_BLACK, reason);
    return false;
}

} // namespace

/// In the order in which they hear a message that several of them listen to.
struct WorkflowManager::Managers {
    // Members are built in the order of their declaration, so moving a line changes which manager
    // listens first.
    QMImageLibrary imageLibrary;
    SentencesManager sentences;
    VoiceoverManager voiceover;
    JotterFakeFolio converter;
    ProjectManager projects;
    ConnectionManager connection;
    OrvelleUserManager user;
    PublishManager publish;
    CreditManager credit;
};

// The managers are built before this body runs, so whatever they listen to while being built is
// registered ahead of the listeners below.
WorkflowManager::WorkflowManager() : _managers(std::make_unique<Managers>()) {
    // Keeps each subscription in `_subscriptions`, so that the listeners belong to this object.
    // The parameter pack lets one helper take free functions, member functions and an optional
    // action.
    const auto listen = [this](auto... arguments) { _subscriptions += OrvelleBus::listen(arguments...); };
    listen(MSG_APP_START, appStart);
    listen(MSG_PROCESS_SCRIPT, this, &WorkflowManager::processScript);
    listen(SentencesManager::MSG_SENTENCES_CREATED, gotSentences);
    listen(MSG_PROCESS_SENTENCES, this, &WorkflowManager::processSentences);
    // One message has two outcomes, told apart by the action: completion passes the project on,
    // while the error handler takes no arguments.
    listen(JotterFakeFolio::MSG_PROJECT_CONVERTED_TO_FOLIO, showVideoScreen,
           OrvelleBusAction::ACTION_COMPLETE);
    listen(JotterFakeFolio::MSG_PROJECT_CONVERTED_TO_FOLIO, conversionFailed, OrvelleBusAction::ACTION_ERROR);
    listen(MSG_KEEP_AWAKE_MODE, keepAwake);
    listen(MSG_NOT_KEEP_AWAKE_MODE, notKeepAwake);
    listen(MSG_GOTO_LABS_BLOG, WebLinks::gotoLabsBlog);
    listen(MSG_GOTO_FORGOTTENPASSWORD_LINK, WebLinks::forgottenPassword);
    listen(MSG_GOTO_MANAGE_ACCOUNT_LINK, WebLinks::manageAccount);
    listen(MSG_GOTO_TS_AND_CS, WebLinks::gotoTCs);
    listen(MSG_LAUNCH_IOS_RATING, WebLinks::iosRateApp);
    listen(MSG_GOTO_WHYPLAYVIO_LINK, WebLinks::gotoWhyPlayvio);
    listen(MSG_PUBLISH_BUY_OR_REGISTER_FOR_VIDEO, this, &WorkflowManager::publishBuyOrRegisterForVideo);
    listen(ConnectionManager::MSG_GOT_WEB_CONNECTION, tryLoginIfSavedDetails);
    listen(MSG_SAVE_FOLIO_ONLINE, this, &WorkflowManager::saveFolioOnline);
    listen(MSG_UPLOAD_FOLIO, this, &WorkflowManager::uploadFolioToCloud);
}

// Defined here because `Managers` is complete only in this file, and the unique pointer needs the
// complete type to delete it. Members go in reverse order of declaration: the overlay waits and
// subscriptions first, the managers last.
WorkflowManager::~WorkflowManager() = default;

void WorkflowManager::processScript(const ProjectPtr& project) {
    OrvelleBus::tell(MSG_SHOW_LOADING);
    // Comes before the save, so that the first stored version already has its name.
    project->generateNameIfEmpty();
    OrvelleBus::tell(ProjectManager::MSG_SAVE_PROJECT, project);
    tellOnceOverlayShows(SentencesManager::MSG_SCRIPT_TO_SENTENCES, project);
}

void WorkflowManager::processSentences(const ProjectPtr& project) {
    // Saved before the image check, so that the user's changes are kept even when the video is
    // refused.
    OrvelleBus::tell(ProjectManager::MSG_SAVE_PROJECT, project);
    if (!project->containsOneValidImage())
        return showMessage("There needs to be at least one image in order to create a video!");
    OrvelleBus::tell(MSG_SHOW_LOADING);
    tellOnceOverlayShows(JotterFakeFolio::MSG_CONVERT_PROJECT_TO_FOLIO, project);
}

void WorkflowManager::tellOnceOverlayShows(Message<ProjectPtr> message, const ProjectPtr& project) {
    // The lambda holds its own copy of the project pointer, because the caller's reference may be
    // gone when the timer fires.
    _overlayWaits +=
        Clock::setTimeout(OVERLAY_WAIT_MS, [message, project] { OrvelleBus::tell(message, project); });
}

bool WorkflowManager::checkIfAndThenShowRating() {
    if (WebLinks::ratingFollowed() || !ConnectionManager::connected || OrvelleUserManager::email.isEmpty() ||
        Device::idleMode() == Device::IdleMode::KeepAwake || _oncePerSession)
        return false;
    // Set only once every condition holds, so a false answer does not use up the turn: a check
    // made offline returns false, a later one online can return true, and the next returns false.
    _oncePerSession = true;
    return true;
}

void WorkflowManager::publishBuyOrRegisterForVideo(const ProjectPtr& project) {
    Debug::log("Trying to send video to Playvio =========================");
    if (!ConnectionManager::connected)
        return showMessage("To publish a video make sure you’re connected to the internet.");
    // Remembered only when online, but before the account gate, so a request that the gate turns
    // down still replaces the earlier project.
    _activeProject = project;
    if (!amIAllowedPhase1(USER_MESSAGE_RENDER_CREDITS))
        return;
    OrvelleBus::tell(MSG_SHOW_LOADING);
    OrvelleBus::tell(MSG_PUBLISH_AND_TAKE_CREDIT, project);
}

void WorkflowManager::saveFolioOnline(const ProjectPtr& project) {
    Debug::log("Trying to save video online =========================");
    _activeProject = project;
    // `MSG_UPLOAD_FOLIO` is handed over as the redirect, not told here. When it is told,
    // `uploadFolioToCloud` picks up the project remembered above.
    if (amIAllowedPhase1(USER_MESSAGE_SAVE_ONLINE))
        OrvelleBus::tell(OrvelleUserManager::MSG_REFRESH_SESSION_THEN_REDIRECT, MSG_UPLOAD_FOLIO);
}

void WorkflowManager::uploadFolioToCloud() {
    // Empty until the first request to publish or save online; the message then does nothing. The
    // pointer is not cleared afterwards, so a repeated message sends the same project again.
    if (_activeProject)
        OrvelleBus::tell(OrvelleUserManager::MSG_UPLOAD_FOLIO_TO_CLOUD, _activeProject);
}

} // namespace qm
