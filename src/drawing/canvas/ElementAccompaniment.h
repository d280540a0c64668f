#pragma once

#include "drawing/DrawImage.h"

#include <span>

/// What goes on after an element's turn, and so must follow the playback controls: its sound effect, and
/// content that keeps moving. `reached` is the elements from the first to the current one.
namespace qm::ElementAccompaniment {

void pause(std::span<const DrawImagePtr> reached);
void resume(std::span<const DrawImagePtr> reached);
/// Moves each sound effect on to where it would be at the start of the next element.
void skipAhead(std::span<const DrawImagePtr> reached);
void silence(const DrawImage& element);

} // namespace qm::ElementAccompaniment
