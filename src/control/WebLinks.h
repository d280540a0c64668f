#pragma once

/// The pages that the app opens in the system browser. Their addresses are settings.
namespace qm::WebLinks {

void gotoLabsBlog();
void forgottenPassword();
void manageAccount();
void gotoTCs();
void gotoWhyPlayvio();
/// Opens the App Store and remembers that the user went there. Does nothing while offline.
void iosRateApp();
/// Whether the user has followed the rating link, in this run or an earlier one.
bool ratingFollowed();

} // namespace qm::WebLinks
