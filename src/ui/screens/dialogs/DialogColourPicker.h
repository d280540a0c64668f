#pragma once

#include "ui/screens/dialogs/DialogBase.h"

namespace qm {

/// A scrolling grid of colours. A tap on one tells the dialog's message with that colour.
class DialogColourPicker : public ChooserDialog {
public:
    enum class Palette { Whites, Full };

    /// A cell that comes first and tells a message of its own.
    struct ExtraCell {
        DisplayObjectPtr symbol;
        PendingMessage additionalOptionMessage;
    };

    /// With an extra cell, the palette's first and last colours are not offered.
    explicit DialogColourPicker(Message<int> messageOnChoose, Palette palette = Palette::Full,
                                const ExtraCell& extra = {});

private:
    void addCell(const DisplayObjectPtr& cell, PendingMessage message);

    SpritePtr _cells = std::make_shared<Sprite>();
};

} // namespace qm
