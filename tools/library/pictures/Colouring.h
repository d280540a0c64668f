#pragma once

#include "library/pictures/Drawing.h"

namespace qm::library {

/// Wide back-and-forth lines that cover whatever the drawing's own lines leave uncovered: one patch between
/// outlines after the other, the largest first. They stay inside the picture's square, width included.
Drawing colouringLines(const Drawing& drawing);

} // namespace qm::library
