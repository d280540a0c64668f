// The form fields of the calls that send several.
#pragma once

#include "runtime/net/HttpMessage.h"
#include "server/ClientDescription.h"

namespace qm::ServerUrl {

// Used by both login and registerUser, which appends further fields of its own. A field added or
// renamed here therefore changes both calls.
inline FormFields authentication(const QString& username, const QString& password,
                                 const ClientDescription& client) {
    return {{"username", username},         {"password", password},      {"application", client.application},
            {"platform", client.platform},  {"version", client.version}, {"environment", client.environment},
            {"machineId", client.machineId}};
}

// Builds the form for requestNewSaveLocation; an empty name or identifier is still sent as a
// field.
inline FormFields requestNewFolioSave(const QString& name, const QString& identifier) {
    return {{"name", name}, {"identifier", identifier}};
}

} // namespace qm::ServerUrl
