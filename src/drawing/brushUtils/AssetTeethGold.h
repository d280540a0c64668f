#pragma once

#include "runtime/display/Artwork.h"

namespace qm {

/// One zipper tooth, pointing along the x axis with its head at the origin.
struct AssetTeethGold : Artwork {
    AssetTeethGold() : Artwork("brushes/zipper-tooth.svg") {}
};

} // namespace qm
