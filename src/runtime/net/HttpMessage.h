// What is sent and what comes back over HTTP.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace qm {

struct HttpHeader {
    QByteArray name;
    QByteArray value;

    bool operator==(const HttpHeader&) const = default;
};
using HttpHeaders = std::vector<HttpHeader>;

/// The value of the first header of that name, in whatever letter case.
std::optional<QByteArray> findHeader(const HttpHeaders& headers, const QByteArray& name);

/// False for a text that would break out of its header line.
bool isSafeHeaderText(const QByteArray& text);

struct FormField {
    QString name;
    QString value;
};
using FormFields = std::vector<FormField>;

/// "name=value&…" in UTF-8, percent-encoded.
QByteArray encodeForm(const FormFields& fields);

enum class HttpMethod { Get, Post, Put, Delete };

/// Which redirects are followed. One that is not followed is the reply.
enum class Redirects {
    None,
    /// To the same scheme, host and port, so that headers and body reach nobody else.
    SameOrigin,
    /// Anywhere but from https to http. Only for requests that carry no secret.
    Anywhere
};

struct HttpRequest {
    /// An http or https address; anything else fails without traffic.
    QString url;
    HttpMethod method = HttpMethod::Get;
    HttpHeaders headers;
    /// Sent in the query string of a GET, and otherwise in place of `body`.
    FormFields form;
    QByteArray body;
    Redirects redirects = Redirects::SameOrigin;
    /// A longer reply body, counted after decompression, fails the transfer.
    qint64 maxReplyBytes = 1 << 20;
    /// The transfer fails once no byte has moved for this many milliseconds.
    std::optional<double> stallLimit = 60'000;
    /// The transfer fails when no status has arrived this many milliseconds after its start.
    std::optional<double> statusLimit;
};

struct HttpReply {
    /// 0 when none arrived.
    int status = 0;
    HttpHeaders headers;
    /// After a failure, what had arrived by then.
    QByteArray body;
    /// Why the transfer did not complete. A complete reply has none, whatever its status.
    std::optional<QString> transferError;

    /// The transfer error, or else the status when it is not 200, in words for a log.
    std::optional<QString> failure() const;
};

} // namespace qm
