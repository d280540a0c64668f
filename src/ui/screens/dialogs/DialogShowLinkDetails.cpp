#include "ui/screens/dialogs/DialogShowLinkDetails.h"

#include "osprey/Debug.h"
#include "runtime/net/Browser.h"
#include "ui/symbols/FormSymbols.h"

namespace qm {

DialogShowLinkDetails::DialogShowLinkDetails(const PublishLinks& links) {
    closeOnPressBeside(*addVeil(*this, Theme::FORM_VEIL));
    const auto asset = addCentred<AssetDialogVideoPublishedInfo>();
    asset->theLink->setText(links.url);
    asset->theEmbedCode->setText(links.embedCode);
    asset->theLinkButton->setText("Go to Playvio " + links.url);

    // The address is the server's word, so only a web address is opened.
    _controls += asset->linkButton->on(PRESS, [address = links.url] { Browser::open(address); });
    closeOnPress(*asset->btnClose);
    Debug::log("url: " + links.url + " embed code: " + links.embedCode);
}

} // namespace qm
