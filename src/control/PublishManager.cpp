/*
 * Takes a publish from the request to its result. `publishToPlayvio` keeps the project and asks
 * for a session refresh; once that succeeds, the redirect message brings control to
 * `actualSendProject`, which hands over the folio. Failures of the refresh and of the upload both
 * arrive as the error action of `MSG_PUBLISH_PROGRESS`.
 */
#include "control/PublishManager.h"

#include "bus/OrvelleBus.h"
#include "control/CreditManager.h"
#include "osprey/Debug.h"
#include "server/GoogleLog.h"

namespace qm {
namespace {

void uploadingError(const QString& reason) {
    Debug::log("Publish errored - " + reason);
    OrvelleBus::tell(WorkflowManager::MSG_HIDE_LOADING);
    OrvelleBus::tell(WorkflowManager::MSG_SHOW_MESSAGE_DIALOG_BLACK,
                     "There was an error with the server. Please try again later.");
}

void uploadingComplete(const PublishLinks& links) {
    if (links.url.isEmpty())
        return uploadingError("Invalid link returned");
    Debug::log("Video successfully published");
    GoogleLog::logEvent("publish", "playvio-end", "uploaded");
    // Told only once there is a link, so a publish that ends in `uploadingError` costs no credit
    // here.
    OrvelleBus::tell(CreditManager::MSG_USE_A_CREDIT);
    OrvelleBus::tell(WorkflowManager::MSG_HIDE_LOADING);
    OrvelleBus::tell(WorkflowManager::MSG_SHOW_UPLOADED_LINK_DETAILS, links);
}

/// `handler` gets the payload that goes with the action, or an empty one when there is none.
template <class Payload>
Subscription onPublishProgress(OrvelleBusAction action, void (*handler)(const Payload&)) {
    const auto unwrap = [handler](const PublishProgress& progress) {
        // The action and the payload type travel separately, so the type is checked. A completion
        // without links becomes one with an empty url, which `uploadingComplete` reports as an
        // error.
        const auto* payload = std::get_if<Payload>(&progress);
        handler(payload ? *payload : Payload());
    };
    return OrvelleBus::listen(OrvelleUserManager::MSG_PUBLISH_PROGRESS, unwrap, action);
}

} // namespace

PublishManager::PublishManager() {
    _subscriptions +=
        OrvelleBus::listen(MSG_PUBLISH_AND_TAKE_CREDIT, this, &PublishManager::publishToPlayvio);
    _subscriptions += OrvelleBus::listen(MSG_ACTUAL_SEND_PROJECT_AFTER_SESSION_REFRESH, this,
                                         &PublishManager::actualSendProject);
    _subscriptions += onPublishProgress(OrvelleBusAction::ACTION_ERROR, uploadingError);
    _subscriptions += onPublishProgress(OrvelleBusAction::ACTION_COMPLETE, uploadingComplete);
}

void PublishManager::publishToPlayvio(const ProjectPtr& project) {
    // Kept because the redirect carries no payload. A second request before the refresh is
    // answered replaces it.
    _activeProject = project;
    GoogleLog::logEvent("publish", "playvio-start", "upload");
    Debug::log("Starting publish");
    OrvelleBus::tell(OrvelleUserManager::MSG_REFRESH_SESSION_THEN_REDIRECT,
                     MSG_ACTUAL_SEND_PROJECT_AFTER_SESSION_REFRESH);
}

void PublishManager::actualSendProject() {
    OrvelleBus::tell(OrvelleUserManager::MSG_PUBLISH_TO_PLV, _activeProject ? _activeProject->folio : File());
}

} // namespace qm
