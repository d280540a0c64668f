/*
 * Lays a backdrop and a second veil under a centred message card, and sends the optional messages
 * when it is pressed.
 */
#include "ui/screens/dialogs/DialogMessage.h"

#include "ui/symbols/DialogSymbols.h"

namespace qm {

DialogMessage::DialogMessage(const QString& text, const MessageOptions& options) {
    addVeil(*this, Theme::LIGHT_BACKDROP);
    addVeil(*this, options.dark ? Theme::OPAQUE_VEIL : Theme::DIM_VEIL);
    const auto box = addCentred<AssetMessageDialog>(text);
    if (const PendingMessage& link = options.optionalMessageClickText) {
        box->showAsLink();
        // The handler copies the message, since the options may be gone by the time of the press.
        _controls += box->message->on(PRESS, [link] { link.tell(); });
    }
    closeOnPressBeside(*this, options.optionalMessageOnAnyClose);
}

} // namespace qm
