#pragma once

#include "server/Response.h"

namespace qm {

/// One call as the adapter's operations describe it. Of the three bodies, the first that is set is sent.
struct Request {
    /// The route's place in `Configurations::servicesData`.
    int serviceIndex = 0;
    ResponseHandler callback;
    std::optional<QByteArray> urlData;
    FormFields urlVars;
    QString json;
    /// Appended to the route's address as it stands.
    QString urlExtension;
};

} // namespace qm
