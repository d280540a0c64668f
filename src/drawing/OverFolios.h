#pragma once

#include "runtime/display/Sprite.h"

namespace qm {

/// The paper texture, which darkens what lies under it at half its strength.
class OverFolios : public Sprite {
public:
    /// The plain paper, which the canvas does not show.
    static constexpr int PLAIN = 1;
    static constexpr int LAST_STYLE = 8;

    OverFolios();

    int styleIndex() const { return _styleIndex; }
    /// A style without a texture, such as 0, leaves the overlay empty.
    void setStyleIndex(int style);

private:
    int _styleIndex = 0;
};

/// The vignette: darkened edges over everything.
class OverFolioHeavy : public Sprite {
public:
    OverFolioHeavy();
};

} // namespace qm
