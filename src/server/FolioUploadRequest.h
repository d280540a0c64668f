#pragma once

#include "server/FileSnapshot.h"
#include "server/FolioUploadEvent.h"
#include "server/ServerAdapter.h"
#include "server/UploadEvent.h"

namespace qm {

/// The online save of one project: a lookup by name, then at the caller's choice a new folio or an
/// overwrite, which sends the thumbnail and, once that is stored, the folio.
///
/// The lookup ends in a `FolioUploadEvent` or in `UploadEvent::FAILED`, the upload in one `UploadEvent`.
class FolioUploadRequest : public EventDispatcher {
public:
    /// Gives the adapter, which must outlive the request, the token. Throws `std::invalid_argument`
    /// when one of the three is missing.
    FolioUploadRequest(ServerAdapter* serverAdapter, QString saveName, const QString& sessionToken);

    void checkIfFolioExists(const QString& name);
    void uploadNewFolio(const FileSnapshot& thumbnail, const FileSnapshot& folio);
    void overwriteSave(const FileSnapshot& thumbnail, const FileSnapshot& folio, const QString& folioId);

private:
    void lookupAnswered(const Response& response);
    void saveLocationAnswered(const Response& response);
    void sendThumbnail(const QString& folioId);
    void thumbnailAnswered(const Response& response);
    void folioAnswered(const Response& response);
    void end(const UploadEvent& event) { dispatch(event.type, event); }

    ServerAdapter* _serverAdapter;
    QString _saveName;
    QByteArray _thumbnail, _folio;
    QString _folioId;
    Subscription _call;
};

} // namespace qm
