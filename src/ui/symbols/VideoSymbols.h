// The bars of the video page.
#pragma once

#include "ui/theme/Button.h"

namespace qm {

/// The bar is lower than a finger, so its buttons also take the presses just above it.
struct VideoPlayControls : Symbol {
    explicit VideoPlayControls(QSizeF size);

    PressablePtr btnPrev, btnPlay, btnPause, btnNext;
};

/// A disc over a word.
struct OptionButton : Pressable {
    OptionButton(int column, const QString& caption);
};

/// An option whose disc shows a colour.
struct SwatchButton : OptionButton {
    SwatchButton(int column, const QString& caption);

    SpritePtr colourMe;
};

struct AssetOptionsPanel : Symbol {
    AssetOptionsPanel();

    PressablePtr btnHand, btnNoHand, btnTexture;
    std::shared_ptr<SwatchButton> btnBackColour, btnLineAndColour;
};

struct AssetPublishSaveBar : Symbol {
    AssetPublishSaveBar();

    PressablePtr btnAccount, btnPublish;
};

} // namespace qm
