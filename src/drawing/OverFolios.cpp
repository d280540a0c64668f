#include "drawing/OverFolios.h"

#include "runtime/display/Artwork.h"

namespace qm {

OverFolios::OverFolios() {
    setPointerEnabled(false);
    setStyleIndex(PLAIN);
}

void OverFolios::setStyleIndex(int style) {
    if (std::exchange(_styleIndex, style) == style)
        return;
    removeChildren();
    if (style >= PLAIN && style <= LAST_STYLE)
        add<Artwork>(QString("papers/paper-%1.svg").arg(style == PLAIN ? 0 : style));
}

OverFolioHeavy::OverFolioHeavy() {
    setPointerEnabled(false);
    add<Artwork>("papers/vignette.svg");
}

} // namespace qm
