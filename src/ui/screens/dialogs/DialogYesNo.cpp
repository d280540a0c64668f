/*
 * Puts a question over two veils and gives each answer button its message. The public constructors
 * choose the card and the protected one does the shared work, so the version with a bin has only
 * the bin left to wire.
 */
#include "ui/screens/dialogs/DialogYesNo.h"

#include "ui/symbols/DialogSymbols.h"

namespace qm {

DialogYesNo::DialogYesNo(const QString& question, PendingMessage messageOnYes, PendingMessage messageOnNo)
    : DialogYesNo(std::make_shared<AssetYesNoDialog>(question), std::move(messageOnYes),
                  std::move(messageOnNo)) {}

DialogYesNo::DialogYesNo(std::shared_ptr<QuestionCard> box, PendingMessage messageOnYes,
                         PendingMessage messageOnNo)
    : _dialogCircle(std::move(box)) {
    // From here on the card is reached through _dialogCircle, as box was moved from.
    addVeil(*this, Theme::LIGHT_BACKDROP);
    closeOnPressBeside(*addVeil(*this, Theme::DIM_VEIL));
    addChildAligned(_dialogCircle, Alignment::ALIGN_CENTER);
    closeOnPress(*_dialogCircle->btnTick, std::move(messageOnYes));
    closeOnPress(*_dialogCircle->btnCross, std::move(messageOnNo));
}

DialogYesNoDelete::DialogYesNoDelete(const QString& question, PendingMessage messageOnYes,
                                     PendingMessage messageOnDelete, PendingMessage messageOnNo)
    : DialogYesNo(std::make_shared<AssetYesNoDeleteDialog>(question), std::move(messageOnYes),
                  std::move(messageOnNo)) {
    if (messageOnDelete)
        closeOnPress(*_dialogCircle->bin, std::move(messageOnDelete));
}

} // namespace qm
