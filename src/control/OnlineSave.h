#pragma once

#include "data/ProjectData.h"
#include "server/FolioUploadRequest.h"

namespace qm {

/// One save of a project to the user's online storage, as the user meets it: the question before an
/// overwrite, and the message that says how it went.
class OnlineSave {
public:
    /// Null when the save cannot start; the user has then been told.
    static std::unique_ptr<OnlineSave> start(ServerAdapter& server, const QString& sessionToken,
                                             const ProjectData& project);

    /// Throws when the folio cannot be read or the token is empty.
    OnlineSave(ServerAdapter& server, const QString& sessionToken, const ProjectData& project);

    /// Does nothing unless the question is open.
    void confirmOverwrite();
    bool uploading() const { return _uploading; }

private:
    void folioFound(const FolioUploadEvent& event);
    void folioNotFound();
    void end(const char* message);

    FileSnapshot _thumbnail, _folio;
    FolioUploadRequest _request;
    /// The online folio that the user is being asked about.
    std::optional<QString> _folioToOverwrite;
    bool _uploading = false;
    Subscriptions _subscriptions;
};

} // namespace qm
