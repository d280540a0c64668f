/*
 * Gives dialogs their common ending, in which a message is told and the dialog removes itself, and
 * connects controls and backdrops to it. For choosers it also works out the grid and builds the
 * cancel bar, which ends the dialog in the same way.
 */
#include "ui/screens/dialogs/DialogBase.h"

#include "ui/symbols/DialogSymbols.h"

namespace qm {
namespace {

constexpr int COLUMNS = Theme::PAGE_WIDTH / Theme::GRID_STEP;

} // namespace

void DialogBase::tellAndHide(const PendingMessage& message) {
    message.tell();
    hide();
}

void DialogBase::closeOnPress(DisplayObject& control, PendingMessage message) {
    _controls += control.on(PRESS, [this, message = std::move(message)] { tellAndHide(message); });
}

void DialogBase::closeOnPressBeside(DisplayObject& backdrop, PendingMessage message) {
    // Kept as well as connected, so that pressBeside() called from outside does the same as a
    // press on the backdrop. A later call replaces the action.
    _onPressBeside = [this, message = std::move(message)] { tellAndHide(message); };
    _controls += backdrop.on(PRESS, [this] { pressBeside(); });
}

QPointF ChooserDialog::cellPosition(int index) {
    // With five columns, for example, index 7 falls in column 2 of row 1, both counted from zero.
    return QPointF(QPoint(index % COLUMNS, index / COLUMNS)) * Theme::GRID_STEP;
}

double ChooserDialog::gridHeight(qsizetype cellCount) {
    // Dividing as double lets a part-filled row count in full: with five columns, 11 cells need 3
    // rows. No cells give height 0.
    return std::ceil(double(cellCount) / COLUMNS) * Theme::GRID_STEP;
}

SpritePtr ChooserDialog::addCancelBar(PendingMessage onCancel) {
    const auto bar = std::make_shared<ContainerBase>();
    bar->setHeight(Theme::GRID_STEP);
    // Added before the cancel button, so that it lies behind it.
    auto backing = bar->add();
    fillBox(*backing, {0, 0, Theme::PAGE_WIDTH, bar->height()}, Theme::MIST);
    fillBox(*backing, {0, 0, Theme::PAGE_WIDTH, 2}, Theme::HAIRLINE);
    const auto cancel = std::make_shared<AssetCancelImageSelection>();
    bar->addChildAligned(cancel, Alignment::ALIGN_CENTER);
    addChildAligned(bar, Alignment::ALIGN_BOTTOM);
    closeOnPress(*cancel, std::move(onCancel));
    return backing;
}

} // namespace qm
