/*
 * Posts a login report and carries an installation uuid from one report to the next. A report
 * includes the stored uuid if there is one, and keepUuid stores whatever uuid the reply holds. The
 * first login therefore goes out without a uuid, and later ones send back the one received.
 */
#include "server/OrvelleAnalytics.h"

#include "common/Settings.h"
#include "common/utilities/StoreUtilities.h"
#include "server/Configurations.h"
#include "server/Gateway.h"

namespace qm {
namespace {

constexpr auto UUID = "uuid";

QString chooseEndpoint() {
    // The first route decides for all reports, so the list must not be empty. The search is
    // case-sensitive and skips the address's first character.
    const QString services = Configurations().servicesData.front().url.mid(1);
    const bool development = services.contains("dev") || services.contains("test");
    return development ? Settings::current().devLoginReportUrl : Settings::current().loginReportUrl;
}

/// Open for the whole run, so that it holds the uuid even when it cannot be written.
KeyValueStore& uuidStore() {
    static KeyValueStore store(OrvelleAnalytics::SO_UUID);
    return store;
}

void keepUuid(const Response& response) {
    const QString uuid = Response::asText(response.dataStore[UUID]);
    // A failed call has a null dataStore, which gives an empty text here, so the uuid already
    // stored survives.
    if (uuid.isEmpty())
        return;
    uuidStore().setValue(UUID, uuid);
    StoreUtilities::flushOrReport(uuidStore(), "server::OrvelleAnalytics");
}

} // namespace

void OrvelleAnalytics::reportUserLogin(const QString& userId) {
    // Chosen on the first report and fixed for the run; later changes to the settings have no
    // effect.
    static const QString endpoint = chooseEndpoint();
    static Subscriptions underWay;
    if (endpoint.isEmpty())
        return;

    FormFields fields{{"category", "authentication"},
                      {"action", "login"},
                      {"label", "success"},
                      {"orvelleId", userId},
                      {"value", "-1"}};
    if (const QString uuid = uuidStore().value(UUID).toString(); !uuid.isEmpty())
        fields.push_back({UUID, uuid});
    underWay += Gateway::makeACall({.url = endpoint, .method = HttpMethod::Post, .form = fields}, keepUuid);
}

} // namespace qm
