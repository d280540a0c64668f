/*
 * Adds flat boxes to a container and lets its alignment stretch them, a veil over the room that is
 * left and a spacer along the top.
 */
#include "ui/theme/Veils.h"

#include "common/ui/utilities/ImageFunctions.h"

namespace qm {
namespace {

/// Any length will do for a side that alignment stretches.
constexpr double STRETCHED = 10;

} // namespace

SpritePtr addVeil(ContainerBase& container, Theme::Veil veil) {
    auto box = ImageFunctions::createSpriteBox(STRETCHED, STRETCHED, veil.colour, veil.alpha);
    // Bars count only if they were added earlier, so a title bar spacer goes in first.
    container.addChildAligned(box, Alignment::ALIGN_FULL);
    return box;
}

void addTitleBarSpacer(ContainerBase& container, double alpha) {
    const auto spacer =
        ImageFunctions::createSpriteBox(STRETCHED, Theme::TITLE_BAR_HEIGHT, Theme::BLACK, alpha);
    spacer->setPointerEnabled(false);
    container.addChildAligned(spacer, Alignment::ALIGN_TOP);
}

} // namespace qm
