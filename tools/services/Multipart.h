// Reads the publish upload, whose content type ("multipart/form") the HTTP library does not take for a form.
#pragma once

#include <QByteArray>

#include <optional>

namespace qm::services {

/// The content of the form field `name`, or nothing when the body holds no complete field of that name.
std::optional<QByteArray> multipartField(const QByteArray& contentType, const QByteArray& body,
                                         const QByteArray& name);

} // namespace qm::services
