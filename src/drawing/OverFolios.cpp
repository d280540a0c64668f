#include "drawing/OverFolios.h"

#include "runtime/display/Artwork.h"

namespace qm {

OverFolios::OverFolios() {
    setPointerEnabled(false);
    setBlendMode(BlendMode::Multiply);
    setStyleIndex(PLAIN);
}

void OverFolios::setStyleIndex(int style) {
    if (std::exchange(_styleIndex, style) == style)
        return;
    removeChildren();
    if (style < PLAIN || style > LAST_STYLE)
        return;
    // Faded inside the overlay, whose pixels are kept, so that no frame has to fade it again.
    add<Artwork>(QString("papers/paper-%1.svg").arg(style == PLAIN ? 0 : style))->setAlpha(0.5);
}

OverFolioHeavy::OverFolioHeavy() {
    setPointerEnabled(false);
    add<Artwork>("papers/vignette.svg");
}

} // namespace qm
