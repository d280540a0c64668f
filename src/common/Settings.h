#pragma once

#include <QString>

namespace qm {

/// Everything that can be set from outside the app, read from environment variables in this one
/// place. The README lists them. An empty address is never contacted or opened.
struct Settings {
    /// The folder that holds the user's work.
    QString storage;
    /// The base address of the online services.
    QString servicesUrl;
    /// The address that is watched to tell whether the network is there.
    QString siteUrl;
    /// The key of the stored account details, as 64 hexadecimal digits. Empty for the installation's own.
    QString accountKey;

    /// Web analytics: the collection address, the property's id and the app's reverse-domain identifier.
    QString analyticsUrl, trackingId, appIdentifier;
    /// Where logins are reported; the second serves when `servicesUrl` holds "dev" or "test".
    QString loginReportUrl, devLoginReportUrl;

    /// The pages that links open in the browser.
    QString labsUrl, forgotPasswordUrl, whyPlayvioUrl, accountUrl, termsUrl;
    /// The app's id in the App Store, its page there up to that id, and its list of reviews without a query.
    QString iosAppId = QString(20, 'x');
    QString appStorePageUrl, appStoreReviewsUrl;

    /// The app's settings, read from the environment at first use. Tests assign to them.
    static Settings& current();
    /// Throws `std::runtime_error`, naming the variable, for a value that cannot be used.
    static Settings fromEnvironment();
};

} // namespace qm
