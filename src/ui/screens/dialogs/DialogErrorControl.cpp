/*
 * Shows the text on a centred card, larger on anything but an iPhone, and wires both ways of
 * closing: a press and a timer.
 */
#include "ui/screens/dialogs/DialogErrorControl.h"

#include "runtime/time/Clock.h"
#include "ui/symbols/DialogSymbols.h"

namespace qm {

DialogErrorControl::DialogErrorControl(const QString& text) {
    constexpr double SHOWN_MS = 3500;
    addVeil(*this, {Theme::BLACK, 0});
    const auto asset = addCentred<AssetErrorMessage>(text);
    if (!EnvironmentManager::isIPhone())
        asset->setScale(EnvironmentManager::IPAD_DIALOG_SCALE);
    closeOnPressBeside(*this);
    _controls += Clock::setTimeout(SHOWN_MS, [this] { hide(); });
}

} // namespace qm
