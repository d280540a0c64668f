/*
 * Runs an online save as a chain of calls in which each answer handler starts the next step or
 * dispatches the closing event. A new folio first asks the services for an id, while an overwrite
 * brings its own; both then meet in `sendThumbnail`, and the folio follows only after the
 * thumbnail has succeeded. The bytes and the id are kept in members between the steps, and `_call`
 * holds the exchange in progress, so one request serves one operation at a time.
 */
#include "server/FolioUploadRequest.h"

#include "osprey/Debug.h"
#include "runtime/time/Clock.h"

namespace qm {
namespace {

/// Nothing for an id that cannot name a folio in a path. No encoding makes a dot segment harmless.
std::optional<QString> folioIdIn(const Response& response) {
    const QString id = Response::asText(response.dataStore["id"]);
    return id.isEmpty() || id == "." || id == ".." ? std::nullopt : std::optional(id);
}

void logStatus(const QString& upload, const Response& response) {
    Debug::log(upload + " upload status: " + (response.success ? "true" : "false"));
}

} // namespace

FolioUploadRequest::FolioUploadRequest(ServerAdapter* serverAdapter, QString saveName,
                                       const QString& sessionToken)
    : _serverAdapter(serverAdapter), _saveName(std::move(saveName)) {
    // All three checks come before the token is handed over, so a constructor that throws leaves
    // the adapter as it was.
    if (!_serverAdapter)
        throw std::invalid_argument("serverAdapter cannot be null");
    if (_saveName.isEmpty())
        throw std::invalid_argument("saveName cannot be empty");
    if (sessionToken.isEmpty())
        throw std::invalid_argument("sessionToken cannot be empty");
    _serverAdapter->sessionToken = sessionToken;
}

void FolioUploadRequest::checkIfFolioExists(const QString& name) {
    // The handler is bound to a bare `this`, which does not keep the request alive.
    _call = _serverAdapter->getFolio(name, std::bind_front(&FolioUploadRequest::lookupAnswered, this));
}

void FolioUploadRequest::lookupAnswered(const Response& response) {
    // A reply that is no JSON object says nothing about the folio, least of all that there is none.
    const bool answered = response.dataStore.isObject();
    // An object whose "exists" is false or absent means not found, whatever its id. With "exists"
    // true, an id of "7" means found, but an id of ".." ends in `FAILED`, since the folio is there
    // and cannot be addressed.
    if (answered && !response.dataStore["exists"].toVariant().toBool())
        dispatch(FolioUploadEvent::FOLIO_NOT_FOUND, {});
    else if (const auto id = folioIdIn(response))
        dispatch(FolioUploadEvent::FOLIO_FOUND, {*id});
    else
        end({UploadEvent::FAILED});
}

void FolioUploadRequest::uploadNewFolio(const FileSnapshot& thumbnail, const FileSnapshot& folio) {
    // Kept here because the bytes are sent only after later answers, when the caller's snapshots
    // may be gone.
    _thumbnail = thumbnail.bytes;
    _folio = folio.bytes;
    _call = _serverAdapter->requestNewSaveLocation(
        std::bind_front(&FolioUploadRequest::saveLocationAnswered, this), _saveName,
        QString::number(Clock::date().toMSecsSinceEpoch()));
}

void FolioUploadRequest::saveLocationAnswered(const Response& response) {
    // The id alone decides; without a usable one there is no path to upload to.
    if (const auto id = folioIdIn(response))
        sendThumbnail(*id);
    else
        end({UploadEvent::FAILED});
}

void FolioUploadRequest::overwriteSave(const FileSnapshot& thumbnail, const FileSnapshot& folio,
                                       const QString& folioId) {
    _thumbnail = thumbnail.bytes;
    _folio = folio.bytes;
    sendThumbnail(folioId);
}

void FolioUploadRequest::sendThumbnail(const QString& folioId) {
    // Stored for `thumbnailAnswered`, which needs the same id for the folio.
    _folioId = folioId;
    _call = _serverAdapter->uploadThumbnail(std::bind_front(&FolioUploadRequest::thumbnailAnswered, this),
                                            _thumbnail, _folioId);
}

void FolioUploadRequest::thumbnailAnswered(const Response& response) {
    logStatus("Thumbnail", response);
    // Stops before the folio is sent, so a failed thumbnail never leads to a replaced folio file.
    if (!response.success)
        return end({.type = UploadEvent::FAILED, .bubbles = true});
    Debug::log("Uploading folio file");
    _call = _serverAdapter->uploadFolio(std::bind_front(&FolioUploadRequest::folioAnswered, this), _folio,
                                        _folioId);
}

void FolioUploadRequest::folioAnswered(const Response& response) {
    logStatus("Folio", response);
    end({.type = response.success ? UploadEvent::COMPLETE : UploadEvent::FAILED, .bubbles = true});
}

} // namespace qm
