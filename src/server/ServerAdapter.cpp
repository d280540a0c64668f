/*
 * Turns each operation of the online services into an HTTP exchange. An operation looks up its
 * route by name and fills a Request with form fields or raw bytes; prepare joins that with the
 * route's address, method, content type and token header. makeACall then passes the result to the
 * Gateway, which reports to the callback. publishToPlayvio also uses prepare, but sends through
 * Http::upload and reports to the caller's own handlers.
 */
#include "server/ServerAdapter.h"

#include "server/Gateway.h"
#include "server/Request.h"
#include "server/ServerUrl.h"

namespace qm {
namespace {

HttpMethod methodNamed(const QString& name) {
    constexpr std::pair<const char*, HttpMethod> METHODS[] = {
        {"POST", HttpMethod::Post}, {"PUT", HttpMethod::Put}, {"DELETE", HttpMethod::Delete}};
    // The comparison is case-sensitive. A name outside the table, such as "GET" or an empty one,
    // falls through to Get.
    for (const auto& [known, method] : METHODS)
        if (name == known)
            return method;
    return HttpMethod::Get;
}

/// The id comes from a reply, so it must stay one segment of the path whatever it holds.
QString folioFilePath(const QString& folioId, const char* file) {
    // prepare appends the extension unchanged, so the encoding has to happen here. An id "a/b"
    // with the file "thumb" gives "a%2Fb/files/thumb"; unencoded, its slash would add a segment to
    // the path.
    return QString::fromLatin1(folioId.toUtf8().toPercentEncoding()) + "/files/" + file;
}

} // namespace

Subscription ServerAdapter::getStatus(ResponseHandler callback) const {
    return makeACall({.serviceIndex = _configurations.indexOf("GETSTATUS"), .callback = std::move(callback)});
}

Subscription ServerAdapter::login(ResponseHandler callback, const QString& username, const QString& password,
                                  const ClientDescription& client) const {
    return makeACall({.serviceIndex = _configurations.indexOf("LOGIN"),
                      .callback = std::move(callback),
                      .urlVars = ServerUrl::authentication(username, password, client)});
}

Subscription ServerAdapter::registerUser(ResponseHandler callback, const QString& username,
                                         const QString& password, const QString& firstname,
                                         const QString& surname, const ClientDescription& client) const {
    FormFields fields = ServerUrl::authentication(username, password, client);
    // Registration sends all the login fields and these two after them, so a change to
    // ServerUrl::authentication changes both calls.
    fields.insert(fields.end(), {{"firstname", firstname}, {"surname", surname}});
    return makeACall({.serviceIndex = _configurations.indexOf("USER"),
                      .callback = std::move(callback),
                      .urlVars = std::move(fields)});
}

Subscription ServerAdapter::getFolio(const QString& name, ResponseHandler callback) const {
    return makeACall({.serviceIndex = _configurations.indexOf("FOLIO_FIND"),
                      .callback = std::move(callback),
                      .urlVars = {{"name", name}}});
}

Subscription ServerAdapter::requestNewSaveLocation(ResponseHandler callback, const QString& name,
                                                   const QString& identifier) const {
    return makeACall({.serviceIndex = _configurations.indexOf("NEW_SAVE"),
                      .callback = std::move(callback),
                      .urlVars = ServerUrl::requestNewFolioSave(name, identifier)});
}

Subscription ServerAdapter::uploadThumbnail(ResponseHandler callback, const QByteArray& bytes,
                                            const QString& folioId) const {
    return makeACall({.serviceIndex = _configurations.indexOf("SAVE_THUMB"),
                      .callback = std::move(callback),
                      .urlData = bytes,
                      .urlExtension = folioFilePath(folioId, "thumb")});
}

Subscription ServerAdapter::uploadFolio(ResponseHandler callback, const QByteArray& bytes,
                                        const QString& folioId) const {
    return makeACall({.serviceIndex = _configurations.indexOf("SAVE_FOLIO"),
                      .callback = std::move(callback),
                      .urlData = bytes,
                      .urlExtension = folioFilePath(folioId, "folio")});
}

Subscription ServerAdapter::publishToPlayvio(const File& file, const QString& token,
                                             HttpHandlers handlers) const {
    // No body is set, so prepare supplies just the address, the method and perhaps a session token
    // header. The assignment to headers below replaces that list, so the token passed in is sent
    // and not sessionToken.
    HttpRequest request = prepare({.serviceIndex = _configurations.indexOf("RENDER")});
    // "multipart/form", not "multipart/form-data": it is what the render route expects.
    request.headers = {{"content-type", "multipart/form"},
                       {TOKEN_HEADER, token.toLatin1()},
                       {"x-upload-content-length", QByteArray::number(file.size())}};
    // This bypasses the Gateway, so the outcome arrives through HttpHandlers and not as a
    // Response.
    return Http::upload(std::move(request), file, Http::UPLOAD_FIELD, std::move(handlers));
}

HttpRequest ServerAdapter::prepare(const Request& request) const {
    // The index must come from the same _configurations, as a place in its servicesData.
    const Route& route = _configurations.servicesData.at(request.serviceIndex);
    HttpRequest prepared{.url = route.url + request.urlExtension, .method = methodNamed(route.method)};
    // Both parts are needed: a route without a header name takes no token, and before a login
    // there may be no token to send.
    if (!route.header.isEmpty() && !sessionToken.isEmpty())
        prepared.headers.push_back({route.header.toLatin1(), sessionToken.toLatin1()});

    // Raw bytes and JSON take their content type from the route. A form gets no Content-Type
    // header here.
    const auto setBody = [&](const QByteArray& bytes) {
        prepared.body = bytes;
        prepared.headers.push_back({"Content-Type", route.type.toLatin1()});
    };
    // What counts is whether urlData is set, not whether it holds anything. Uploading an empty
    // byte array still sends an empty body with the route's type and does not fall through to the
    // form.
    if (request.urlData)
        setBody(*request.urlData);
    else if (!request.urlVars.empty())
        prepared.form = request.urlVars;
    else if (!request.json.isEmpty())
        setBody(request.json.toUtf8());
    return prepared;
}

Subscription ServerAdapter::makeACall(const Request& request) const {
    return Gateway::makeACall(prepare(request), request.callback);
}

} // namespace qm
