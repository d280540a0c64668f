// How an element's picture is coloured. The values are written into folios.
#pragma once

namespace qm {

struct ColourEffect {
    static constexpr unsigned FILLED = 0;
    /// White fills, and strokes in the element's `textColour`.
    static constexpr unsigned OUTLINE = 1;
};

} // namespace qm
