#pragma once

#include "runtime/display/Artwork.h"

namespace qm {

/// The open hand that pushes an element in. Unturned, its fingers point up and lie on the origin.
struct AssetHandFlat : Artwork {
    AssetHandFlat() : Artwork("hands/flat.svg") {}
};

} // namespace qm
