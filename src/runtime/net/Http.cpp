/*
 * Checks and shapes HTTP requests, then hands them to `Transfer`. `upload` turns a file into a
 * multipart body and `download` narrows the reply to bytes or an error; both go through `send`, so
 * its checks cover them as well. A request refused before it starts is reported through `onDone`
 * too.
 */
#include "runtime/net/Http.h"

#include "runtime/net/Transfer.h"
#include "runtime/time/Clock.h"

#include <QUuid>

namespace qm::Http {
namespace {

// Goes through a zero timeout, so that `onDone` does not run inside the call that was refused.
Subscription failSoon(const QString& reason, HttpHandlers handlers) {
    return Clock::setTimeout(0, [reason, onDone = std::move(handlers.onDone)] {
        if (onDone)
            onDone({.transferError = reason});
    });
}

void encodeFormInto(HttpRequest& request) {
    const QByteArray form = encodeForm(request.form);
    if (request.method == HttpMethod::Get) {
        // A URL ending in ?a=1 and the form b=2 give ?a=1&b=2.
        request.url += (request.url.contains('?') ? '&' : '?') + QString::fromLatin1(form);
    } else {
        request.headers.push_back({"Content-Type", "application/x-www-form-urlencoded"});
        request.body = form;
    }
}

// A content type that the caller has set stays and only gains the parameter, so another multipart
// kind can be chosen.
void declareBoundary(HttpHeaders& headers, const QByteArray& boundary) {
    const QByteArray parameter = "; boundary=" + boundary;
    const auto type = std::ranges::find(headers, QByteArray("content-type"),
                                        [](const HttpHeader& header) { return header.name.toLower(); });
    if (type == headers.end())
        headers.push_back({"Content-Type", "multipart/form-data" + parameter});
    else
        type->value += parameter;
}

QByteArray multipartBody(const QByteArray& boundary, const QString& fieldName, const File& file) {
    // Percent encoding keeps quotes and line breaks in a name from ending the field early: a"b
    // c.txt is sent as a%22b c.txt.
    const auto quoted = [](const QString& text) { return '"' + text.toUtf8().toPercentEncoding(" ") + '"'; };
    return "--" + boundary + "\r\nContent-Disposition: form-data; name=" + quoted(fieldName) +
           "; filename=" + quoted(file.name()) + "\r\nContent-Type: application/octet-stream\r\n\r\n" +
           file.read() + "\r\n--" + boundary + "--\r\n";
}

} // namespace

Subscription send(HttpRequest request, HttpHandlers handlers) {
    if (!isWebAddress(request.url))
        return failSoon("not an http or https address", std::move(handlers));
    // A line break would let a value begin a header of its own.
    for (const auto& [name, value] : request.headers)
        if (!isSafeHeaderText(name) || !isSafeHeaderText(value))
            return failSoon("a header holds a line break", std::move(handlers));
    if (!request.form.empty())
        encodeFormInto(request);
    return Transfer::start(std::move(request), std::move(handlers));
}

Subscription upload(HttpRequest request, const File& file, const QString& fieldName, HttpHandlers handlers) {
    // Random, because the file's content is not searched for it.
    const QByteArray boundary = QUuid::createUuid().toByteArray(QUuid::Id128);
    try {
        request.body = multipartBody(boundary, fieldName, file);
    } catch (const FileError& error) {
        return failSoon(error.what(), std::move(handlers));
    }
    request.method = HttpMethod::Post;
    // A form left in place would make `send` overwrite the body.
    request.form.clear();
    declareBoundary(request.headers, boundary);
    return send(std::move(request), std::move(handlers));
}

// `onDone` is called without a check, so it must hold a function.
Subscription download(const QString& url, qint64 maxBytes, std::function<void(Result<QByteArray>)> onDone,
                      std::function<void(const Progress&)> onProgress) {
    return send({.url = url, .redirects = Redirects::Anywhere, .maxReplyBytes = maxBytes},
                {.onReceiveProgress = std::move(onProgress),
                 .onDone = [onDone = std::move(onDone)](const HttpReply& reply) {
                     if (const auto failure = reply.failure())
                         onDone(Error{*failure});
                     else
                         onDone(reply.body);
                 }});
}

bool isWebAddress(const QString& address) {
    const QUrl url(address);
    // `QUrl` puts the scheme in lower case, so HTTPS in capitals passes too.
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

} // namespace qm::Http
