#pragma once

#include "ui/PendingMessage.h"
#include "ui/theme/Veils.h"

namespace qm {

/// A view that fills the dialogs layer until it removes itself.
class DialogBase : public ContainerBase {
public:
    /// Does what a press beside the dialog's own content does, if anything.
    void pressBeside() {
        if (_onPressBeside)
            _onPressBeside();
    }

protected:
    void hide() { removeFromParent(); }
    /// In this order, so that a view which the message brings up is there before the dialog goes.
    void tellAndHide(const PendingMessage& message);
    /// Makes a press on the control tell the message, if there is one, and close the dialog.
    void closeOnPress(DisplayObject& control, PendingMessage message = {});
    /// The same for the backdrop, which takes the presses beside the dialog's content.
    void closeOnPressBeside(DisplayObject& backdrop, PendingMessage message = {});

    template <class Asset, class... Arguments>
    std::shared_ptr<Asset> addCentred(Arguments&&... arguments) {
        auto asset = std::make_shared<Asset>(std::forward<Arguments>(arguments)...);
        addChildAligned(asset, Alignment::ALIGN_CENTER);
        return asset;
    }

    /// The handlers of the dialog's own controls.
    Subscriptions _controls;

private:
    std::function<void()> _onPressBeside;
};

/// A dialog with a grid of choices from its top left, and a cancel bar at its foot.
class ChooserDialog : public DialogBase {
protected:
    ChooserDialog() { addVeil(*this, Theme::LIGHT_BACKDROP); }

    /// The corner of a cell. Cells fill each row from the left.
    static QPointF cellPosition(int index);
    static double gridHeight(qsizetype cellCount);
    /// Returns the bar's backing, which lies over the grid.
    SpritePtr addCancelBar(PendingMessage onCancel = {});
};

} // namespace qm
