/*
 * Opens the app's web pages in the browser and logs an event for each. Addresses come from the
 * current settings; the rating link also leaves a lasting mark that `ratingFollowed` reads back.
 */
#include "control/WebLinks.h"

#include "common/EnvironmentManager.h"
#include "common/utilities/StoreUtilities.h"
#include "control/ConnectionManager.h"
#include "control/WorkflowManager.h"
#include "runtime/net/Browser.h"
#include "server/GoogleLog.h"

namespace qm::WebLinks {
namespace {

// `address` points to a member of Settings, so its value is read at the moment of the call.
void open(const char* analyticsAction, QString Settings::*address) {
    GoogleLog::logEvent("account", analyticsAction, "url");
    Browser::openTrusted(Settings::current().*address);
}

QString ratingAddress() {
    const Settings& settings = Settings::current();
    const QString& id = settings.*WorkflowManager::IOS_APP_ID;
    // An unset base gives an empty address rather than a stray id or query.
    const auto ifSet = [](const QString& base, const QString& rest) {
        return base.isEmpty() ? base : base + rest;
    };
    if (EnvironmentManager::isIOS7orMore())
        return ifSet(settings.appStorePageUrl, id);
    return ifSet(settings.appStoreReviewsUrl,
                 "?id=" + id + "&onlyLatestVersion=true&pageNumber=0&sortOrdering=1");
}

constexpr auto YES_RATING = "yesRating";

void rememberRating() {
    KeyValueStore store(WorkflowManager::RATING_IOS_KEY);
    store.setValue(YES_RATING, 1);
    StoreUtilities::flushOrReport(store, "control::WorkflowManager");
}

} // namespace

// A missing entry reads as 0 and so counts as not followed.
bool ratingFollowed() {
    return KeyValueStore(WorkflowManager::RATING_IOS_KEY).value(YES_RATING).toInt() == 1;
}

void gotoLabsBlog() {
    open("labs blog", WorkflowManager::LABS_BL0G_URL);
}

void forgottenPassword() {
    open("forgot pass", WorkflowManager::FORGOT_PASS_URL);
}

void manageAccount() {
    open("manage acc", WorkflowManager::MANAGEACCOUNT_URL);
}

void gotoTCs() {
    open("tsandcs", WorkflowManager::TSANDCS_URL);
}

void gotoWhyPlayvio() {
    open("why playvio", WorkflowManager::WHY_PLAYVIO_URL);
}

void iosRateApp() {
    // Without a connection nothing is remembered either, so the link does not count as followed.
    if (!ConnectionManager::connected)
        return;
    // Records that the link was followed, not that a rating was given.
    rememberRating();
    GoogleLog::logEvent("account", "rating", "appstore");
    Browser::openTrusted(ratingAddress());
}

} // namespace qm::WebLinks
