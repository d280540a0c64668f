#pragma once

#include "runtime/net/Http.h"
#include "server/ClientDescription.h"
#include "server/Configurations.h"
#include "server/Response.h"

namespace qm {

struct Request;

/// The operations of the online services. Each starts one exchange and returns at once; the callback is
/// called once, later, unless the handle is cancelled first. Any number may be under way together.
class ServerAdapter {
public:
    static constexpr auto TOKEN_HEADER = "x-orv-auth-token";

    explicit ServerAdapter(QString sessionToken = {}) : sessionToken(std::move(sessionToken)) {}

    /// Sent on the routes that name a token header, unless it is empty.
    QString sessionToken;

    Subscription getStatus(ResponseHandler callback) const;
    Subscription login(ResponseHandler callback, const QString& username, const QString& password,
                       const ClientDescription& client) const;
    Subscription registerUser(ResponseHandler callback, const QString& username, const QString& password,
                              const QString& firstname, const QString& surname,
                              const ClientDescription& client) const;

    Subscription getFolio(const QString& name, ResponseHandler callback) const;
    Subscription requestNewSaveLocation(ResponseHandler callback, const QString& name,
                                        const QString& identifier) const;
    Subscription uploadThumbnail(ResponseHandler callback, const QByteArray& bytes,
                                 const QString& folioId) const;
    Subscription uploadFolio(ResponseHandler callback, const QByteArray& bytes, const QString& folioId) const;

    /// A multipart upload, which may take any time as long as it never stands still for a minute.
    Subscription publishToPlayvio(const File& file, const QString& token, HttpHandlers handlers) const;

private:
    HttpRequest prepare(const Request& request) const;
    Subscription makeACall(const Request& request) const;

    Configurations _configurations;
};

} // namespace qm
