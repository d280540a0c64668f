#pragma once

#include "ui/symbols/LoadingSymbols.h"
#include "ui/theme/Veils.h"

namespace qm {

/// The overlay that is shown during a long step. It takes every press, and does nothing with it.
class LoadingProgressScreen : public ContainerBase {
public:
    LoadingProgressScreen() {
        addVeil(*this, Theme::LIGHT_BACKDROP);
        addVeil(*this, Theme::DIM_VEIL);
        addChildAligned(std::make_shared<AssetLoadingCircle>(), Alignment::ALIGN_CENTER_CENTER);
    }
};

} // namespace qm
