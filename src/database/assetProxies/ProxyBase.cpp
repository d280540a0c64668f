/*
 * Decides which failed calls of an asset service are worth a console message.
 */
#include "database/assetProxies/ProxyBase.h"

#include "osprey/Debug.h"

namespace qm {

void ProxyBase::handleServerErrorResponse(const database::Response& response) {
    const bool failedToAuthenticate = response.errorMsg == FAILED_TO_AUTH_ERROR;
    // A 404 is passed over here, while 500 and above, or a failed re-authentication with whatever
    // status, is reported.
    if (!failedToAuthenticate && response.status < STATUS_SERVER_ERROR)
        return;
    Debug::error("Server call failed");
    Debug::error(failedToAuthenticate ? QStringLiteral("Failed to re-authenticate with the server")
                                      : "Response status: " + QString::number(response.status));
}

} // namespace qm
