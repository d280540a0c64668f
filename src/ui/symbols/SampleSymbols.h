// The cells of the colour and texture pickers, and the sheet that a chooser's grid lies on.
#pragma once

#include "ui/theme/Button.h"

namespace qm {

/// An opaque sheet that hangs from the top of the view, so that the page does not show between the cells.
struct AssetChooserSheet : Sprite {
    explicit AssetChooserSheet(double height);
};

struct AssetColourSample : Pressable {
    AssetColourSample();

    SpritePtr colourMe;
};

/// Stands for the pictures' own colours.
struct AssetMultiColourSample : Pressable {
    AssetMultiColourSample();
};

/// A corner of a paper over its name. `colourMe` is the paper's colour.
class TextureSample : public Pressable {
public:
    SpritePtr colourMe;

protected:
    enum class Overlay { None, Texture, Vignette };

    explicit TextureSample(const QString& caption, Overlay overlay = Overlay::None,
                           const QString& artwork = {});
};

struct AssetTextureSample_0 : TextureSample {
    AssetTextureSample_0() : TextureSample("None") {}
};

struct AssetTextureSample_1 : TextureSample {
    AssetTextureSample_1() : TextureSample("Vignette", Overlay::Vignette, "papers/vignette.svg") {}
};

struct AssetTextureSample_2 : TextureSample {
    AssetTextureSample_2() : TextureSample("Plain") {}
};

struct AssetTextureSample_3 : TextureSample {
    AssetTextureSample_3() : TextureSample("Recycled", Overlay::Texture, "papers/paper-2.svg") {}
};

struct AssetTextureSample_4 : TextureSample {
    AssetTextureSample_4() : TextureSample("Squared", Overlay::Texture, "papers/paper-3.svg") {}
};

struct AssetTextureSample_5 : TextureSample {
    AssetTextureSample_5() : TextureSample("Ruled", Overlay::Texture, "papers/paper-4.svg") {}
};

} // namespace qm
