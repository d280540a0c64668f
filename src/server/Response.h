#pragma once

#include "runtime/net/HttpMessage.h"

#include <QJsonValue>
#include <QVariant>

#include <functional>

namespace qm {

/// The answer to one call to the online services.
struct Response {
    /// Only for a complete reply with status 200.
    bool success = false;
    /// 0 when none arrived.
    int status = 0;
    /// The body of a successful reply: parsed when it is JSON, else its text. Null for none.
    QJsonValue dataStore;
    /// What had arrived of the body when the transfer failed.
    QString errorMsg;
    /// For any status but 200: the field `err` of a JSON body, or else the body's text.
    std::optional<QString> serverErrorMsg = QString();
    std::optional<HttpHeaders> headers = HttpHeaders();

    void clear() { *this = {.serverErrorMsg = std::nullopt, .headers = std::nullopt}; }

    /// A field of a reply as text, since ids come as texts or as numbers. Empty for anything else.
    static QString asText(const QJsonValue& field) {
        return field.isString() || field.isDouble() ? field.toVariant().toString() : QString();
    }
};

using ResponseHandler = std::function<void(const Response&)>;

} // namespace qm
