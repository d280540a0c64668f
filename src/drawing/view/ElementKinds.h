#pragma once

#include "drawing/view/ElementContent.h"
#include "drawing/view/ElementEntrance.h"

#include <memory>

/// Which class serves which `elementType` and which `drawStyle`.
namespace qm::ElementKinds {

/// Null for a kind that nothing shows.
std::unique_ptr<ElementContent> makeContent(DrawImage& view);
/// Null for the normal style, and for one that nothing plays.
std::unique_ptr<ElementEntrance> makeEntrance(DrawImage& view);

} // namespace qm::ElementKinds
