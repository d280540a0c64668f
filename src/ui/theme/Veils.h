#pragma once

#include "common/ui/controls/ContainerBase.h"
#include "ui/theme/Theme.h"

namespace qm {

/// Covers what is left of the container. However faint, the veil takes the presses that land on it.
SpritePtr addVeil(ContainerBase& container, Theme::Veil veil);
/// Keeps the title bar's strip at the top of the container free. Presses pass through it.
void addTitleBarSpacer(ContainerBase& container, double alpha);

} // namespace qm
