/*
 * Carries one save of a folio to the online storage, from the first check to the closing message.
 * It writes the thumbnail to a file, subscribes to the events of the request and asks whether a
 * folio of this name exists. If none does, the upload begins at once; otherwise the id is kept and
 * nothing is sent until the user confirms. Success and failure both end in the same function,
 * which shows the matching text.
 */
#include "control/OnlineSave.h"

#include "bus/OrvelleBus.h"
#include "common/DataStore.h"
#include "common/ui/utilities/Reporters.h"
#include "common/ui/utilities/SupportLog.h"
#include "control/WorkflowManager.h"

namespace qm {
namespace {

constexpr auto SAVED = "Your folio has been saved to your online storage!";
constexpr auto NOT_SAVED = "Oops! There was a problem uploading your folio to your online storage. "
                           "Please check your internet connection.";
constexpr auto NOT_READY = "Your video isn't ready to be saved yet. Please try again in a moment.";

void show(const char* message) {
    OrvelleBus::tell(WorkflowManager::MSG_SHOW_MESSAGE_DIALOG, message);
}

// The file name is fixed, so each save overwrites the thumbnail of the one before.
File writeThumbnail(const ProjectData& project) {
    const QString address = DataStore::cachePath() + "thumbnail.thumb";
    DataStore::writeData(address, project.thumbnail);
    return DataStore::file(address);
}

/// A script that begins with a line break leaves its project without a name.
QString saveName(const ProjectData& project) {
    return project.name.isEmpty() ? ProjectData::EMPTY_NAME : project.name;
}

} // namespace

// Null means that no save is under way and that the user has already been told why, so the caller
// need not show anything.
std::unique_ptr<OnlineSave> OnlineSave::start(ServerAdapter& server, const QString& sessionToken,
                                              const ProjectData& project) {
    if (project.thumbnail.isEmpty() || project.folio.isNull()) {
        show(NOT_READY);
        return nullptr;
    }
    try {
        // Covers what fails while the save is being set up, such as writing the thumbnail. Later
        // failures of the upload arrive as `UploadEvent::FAILED`.
        return std::make_unique<OnlineSave>(server, sessionToken, project);
    } catch (const std::exception& error) {
        SupportLog::report(Reporters::ORVELLE_USER_MANAGER, error.what(), LogLevel::CaughtError);
        show(NOT_SAVED);
        return nullptr;
    }
}

OnlineSave::OnlineSave(ServerAdapter& server, const QString& sessionToken, const ProjectData& project)
    : _thumbnail(writeThumbnail(project)), _folio(project.folio),
      _request(&server, saveName(project), sessionToken) {
    _subscriptions += _request.on(FolioUploadEvent::FOLIO_FOUND, this, &OnlineSave::folioFound);
    _subscriptions += _request.on(FolioUploadEvent::FOLIO_NOT_FOUND, this, &OnlineSave::folioNotFound);
    _subscriptions += _request.on(UploadEvent::COMPLETE, [this] { end(SAVED); });
    _subscriptions += _request.on(UploadEvent::FAILED, [this] { end(NOT_SAVED); });
    // Asked last, when all four handlers are in place, so that no answer can come before there is
    // someone to hear it.
    _request.checkIfFolioExists(saveName(project));
}

void OnlineSave::folioFound(const FolioUploadEvent& event) {
    // While this id is set, the question to the user is open.
    _folioToOverwrite = event.folioId;
    OrvelleBus::tell(WorkflowManager::MSG_APPROVAL_NEEDED_TO_OVERWRITE_ONLINE_FOLIO);
}

void OnlineSave::confirmOverwrite() {
    // Taking the id out closes the question, so a second confirmation, or one that nobody asked
    // for, does nothing.
    if (const auto folioId = std::exchange(_folioToOverwrite, std::nullopt)) {
        _uploading = true;
        _request.overwriteSave(_thumbnail, _folio, *folioId);
    }
}

void OnlineSave::folioNotFound() {
    _uploading = true;
    _request.uploadNewFolio(_thumbnail, _folio);
}

void OnlineSave::end(const char* message) {
    // Cleared before the message is told, so whoever reacts to it finds the upload ended.
    _uploading = false;
    show(message);
}

} // namespace qm
