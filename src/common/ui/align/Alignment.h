#pragma once

#include <array>
#include <string_view>

namespace qm {

/// How a `ContainerBase` places a child. Bars and fills see only the bars added before them.
enum class Alignment {
    ALIGN_NONE,
    /// Full-width bars, stacked from the top and from the bottom.
    ALIGN_TOP,
    ALIGN_BOTTOM,
    /// Stacked from the side, at their own size.
    ALIGN_LEFT,
    ALIGN_RIGHT,
    ALIGN_CENTER,
    /// The child's origin, not its middle, at the centre.
    ALIGN_CENTER_CENTER,
    ALIGN_HORIZ_CENTER,
    ALIGN_VERT_CENTER,
    /// Fills what the bars leave.
    ALIGN_FULL,
    /// Fills the container but for a border as wide as the child's own position.
    ALIGN_FULL_BORDERS,
    /// Counts towards the total height, and is otherwise left alone.
    ALIGN_FULL_BORDER_20,
    /// Takes the container's size, and keeps its position.
    ALIGN_FULL_SCREEN,
};

/// An alignment's text, such as "align_top".
constexpr std::string_view toText(Alignment alignment) {
    constexpr std::array TEXTS{"align_none",          "align_top",          "align_bottom",
                               "align_left",          "align_right",        "align_center",
                               "align_center_center", "align_horiz_center", "align_vert_center",
                               "align_full",          "align_full_borders", "align_full_border_20",
                               "align_full_screen"};
    return TEXTS.at(static_cast<size_t>(alignment));
}

} // namespace qm
