/*
 * Fills the settings from a table that pairs each environment variable with a member, then
 * completes the storage folder and checks the key. `current` does this once, on its first call,
 * and hands out the same object from then on.
 */
#include "common/Settings.h"

#include "runtime/storage/File.h"

#include <QRegularExpression>

namespace qm {
namespace {

struct Variable {
    const char* name;
    QString Settings::*field;
};

// A new setting needs a row here as well as its member, or its variable is never read.
constexpr Variable VARIABLES[] = {
    {"QUILLMARK_STORAGE", &Settings::storage},
    {"QUILLMARK_SERVICES_URL", &Settings::servicesUrl},
    {"QUILLMARK_SITE_URL", &Settings::siteUrl},
    {"QUILLMARK_ACCOUNT_KEY", &Settings::accountKey},
    {"QUILLMARK_ANALYTICS_URL", &Settings::analyticsUrl},
    {"QUILLMARK_TRACKING_ID", &Settings::trackingId},
    {"QUILLMARK_APP_IDENTIFIER", &Settings::appIdentifier},
    {"QUILLMARK_LOGIN_REPORT_URL", &Settings::loginReportUrl},
    {"QUILLMARK_DEV_LOGIN_REPORT_URL", &Settings::devLoginReportUrl},
    {"QUILLMARK_LABS_URL", &Settings::labsUrl},
    {"QUILLMARK_FORGOT_PASSWORD_URL", &Settings::forgotPasswordUrl},
    {"QUILLMARK_WHY_PLAYVIO_URL", &Settings::whyPlayvioUrl},
    {"QUILLMARK_ACCOUNT_URL", &Settings::accountUrl},
    {"QUILLMARK_TERMS_URL", &Settings::termsUrl},
    {"QUILLMARK_IOS_APP_ID", &Settings::iosAppId},
    {"QUILLMARK_APP_STORE_PAGE_URL", &Settings::appStorePageUrl},
    {"QUILLMARK_APP_STORE_REVIEWS_URL", &Settings::appStoreReviewsUrl},
};

bool isKey(const QString& text) {
    // `\A` and `\z` demand that the whole text matches; `$` would let a trailing line feed
    // through.
    return text.contains(QRegularExpression(R"(\A[0-9a-fA-F]{64}\z)"));
}

} // namespace

Settings& Settings::current() {
    // Should reading throw, the static stays uninitialised and the next call tries again.
    static Settings settings = fromEnvironment();
    return settings;
}

Settings Settings::fromEnvironment() {
    Settings settings;
    // The member's present value is the fallback, so an unset variable leaves the struct's default
    // in place.
    for (const auto& [name, field] : VARIABLES)
        settings.*field = qEnvironmentVariable(name, settings.*field);
    // Checked after the loop, so that a given folder wins and the user data folder only fills the
    // gap.
    if (settings.storage.isEmpty())
        settings.storage = File::userDataFolder().resolve("quillmark").nativePath();
    // An empty key is accepted as it is. The message names the variable but does not repeat its
    // value.
    if (!settings.accountKey.isEmpty() && !isKey(settings.accountKey))
        throw std::runtime_error("QUILLMARK_ACCOUNT_KEY must be 64 hexadecimal digits");
    return settings;
}

} // namespace qm
