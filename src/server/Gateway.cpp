/*
 * Sends a request under fixed limits and sorts the reply into one of three outcomes: data on
 * success, `errorMsg` when the transfer failed, `serverErrorMsg` when the server refused.
 */
#include "server/Gateway.h"

#include "common/ui/utilities/SupportLog.h"
#include "runtime/formats/Json.h"
#include "runtime/net/Http.h"

#include <QUrl>

namespace qm::Gateway {
namespace {

std::optional<QString> serverError(const QByteArray& body) {
    const auto json = parseJson(body);
    // A body that is not JSON is itself the message; JSON without an "err" gives none.
    if (!json)
        return QString::fromUtf8(body);
    const QJsonValue error = (*json)["err"];
    return error.isUndefined() || error.isNull() ? std::nullopt : std::optional(Response::asText(error));
}

Response toResponse(const HttpReply& reply) {
    Response response{.success = !reply.failure(), .status = reply.status, .headers = reply.headers};
    if (response.success)
        response.dataStore = parseJson(reply.body).valueOr(QString::fromUtf8(reply.body));
    else if (reply.transferError)
        response.errorMsg = QString::fromUtf8(reply.body);
    else
        response.serverErrorMsg = serverError(reply.body);
    return response;
}

} // namespace

Subscription makeACall(HttpRequest request, ResponseHandler callback) {
    // These three settings replace whatever the caller put in the request.
    request.redirects = Redirects::SameOrigin;
    request.statusLimit = TIMEOUT_MS;
    request.stallLimit.reset();
    // Taken before the request is moved away, and without the query, which thus stays out of the
    // log.
    const auto answer = [path = QUrl(request.url).path(QUrl::FullyEncoded),
                         callback = std::move(callback)](const HttpReply& reply) {
        // Never the body: a server may quote the password or the token in it.
        if (const auto failure = reply.failure())
            SupportLog::report("server::Gateway", path + ": " + *failure, LogLevel::Warning);
        if (callback)
            callback(toResponse(reply));
    };
    return Http::send(std::move(request), {.onDone = answer});
}

} // namespace qm::Gateway
