#pragma once

#include "database/Response.h"

#include <QLatin1StringView>

namespace qm {

/// The base of the asset registries: what they share in dealing with an asset service.
class ProxyBase {
public:
    /// The owner of a registry, told of failures that the registry cannot deal with.
    class Origin {
    public:
        virtual ~Origin() = default;
        virtual void fatalError(const QString& text) = 0;
    };

    static constexpr QLatin1StringView FAILED_TO_AUTH_ERROR{"failed_to_re_auth"};
    static constexpr int STATUS_OK = 200;
    static constexpr int STATUS_CLIENT_ERROR = 400;
    static constexpr int STATUS_SERVER_ERROR = 500;

    /// The owner must outlive the registry, or be taken away again.
    void setOrigin(Origin* origin) { _origin = origin; }

    /// Reports a failed call on the developer console.
    static void handleServerErrorResponse(const database::Response& response);

protected:
    Origin* origin() const { return _origin; }

private:
    Origin* _origin = nullptr;
};

} // namespace qm
