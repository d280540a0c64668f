#pragma once

#include "library/pictures/Drawing.h"

namespace qm::library {

/// Many outlines and most eyes come as thin black areas, which the hand would not follow and which outline
/// mode would turn white. Gives lines along their middle that stay inside them.
Drawing centreLinesOfInk(const Drawing& drawing);

} // namespace qm::library
