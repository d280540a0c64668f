#pragma once

#include "library/pictures/Drawing.h"

namespace qm::library {

/// Areas to lie under a drawing that has only lines: one in `tint` for each space that the lines enclose, and
/// one in a second colour for a space within a space, such as a window in a wall.
Drawing tintsFor(const Drawing& lines, QRgb tint);

} // namespace qm::library
