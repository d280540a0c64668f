// The HTTP client. Certificates are verified; there are no cookies, no cache and no retries.
#pragma once

#include "runtime/EventDispatcher.h"
#include "runtime/Result.h"
#include "runtime/net/HttpMessage.h"
#include "runtime/storage/File.h"

namespace qm {

/// Each may be left out. All are called in later turns, never from inside the call that starts a transfer.
struct HttpHandlers {
    std::function<void(const Progress&)> onSendProgress;
    /// The reply's status and headers have arrived; its body has not.
    std::function<void(const HttpReply&)> onStatus;
    std::function<void(const Progress&)> onReceiveProgress;
    /// Called exactly once and last, also when the transfer could not start.
    std::function<void(const HttpReply&)> onDone;
};

/// Cancelling a transfer's handle closes the connection and silences its handlers.
namespace Http {

inline constexpr auto UPLOAD_FIELD = "Filedata";

Subscription send(HttpRequest request, HttpHandlers handlers);

/// POSTs the file as the one field of a multipart form. A content type among the request's headers is
/// kept, and gains the boundary parameter without which the body cannot be read.
Subscription upload(HttpRequest request, const File& file, const QString& fieldName, HttpHandlers handlers);

/// A plain GET of an http or https address, following redirects. Any status but 200, more than
/// `maxBytes`, or a minute without a byte is an error.
Subscription download(const QString& url, qint64 maxBytes, std::function<void(Result<QByteArray>)> onDone,
                      std::function<void(const Progress&)> onProgress = {});

/// Whether it is an http or https address with a host.
bool isWebAddress(const QString& address);

} // namespace Http
} // namespace qm
