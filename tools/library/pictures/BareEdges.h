#pragma once

#include "library/pictures/Drawing.h"

namespace qm::library {

/// Fine, darker lines along those edges of areas that stand out by colour alone and would be lost in outline
/// mode. Shading and highlights, which differ little from what is beside them, get none.
Drawing linesAlongBareEdges(const Drawing& drawing);

} // namespace qm::library
