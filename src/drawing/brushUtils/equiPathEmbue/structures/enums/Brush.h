#pragma once

#include <QLatin1StringView>

#include <algorithm>
#include <array>
#include <utility>

namespace qm {

/// The brush values of an element. Each style is one bit, so styles can be combined.
struct Brush {
    static constexpr int NORMAL = 0;
    static constexpr int AIRFOIL = 2;
    static constexpr int SERRATED = 4;
    static constexpr int WOBBLY = 8;
    static constexpr int DOTDASH = 16;
    static constexpr int STITCH = 32;
    static constexpr int ZIP = 64;
    static constexpr int CALLIGRAPHY = 128;
    static constexpr int RAINBOW = 256;

    /// The brushes offered to users, and their names in the same order.
    static constexpr std::array SUPPORTED_BRUSHES{NORMAL, AIRFOIL, SERRATED, STITCH, ZIP};
    static constexpr std::array SUPPORTED_DISPLAYLIST{
        QLatin1StringView("No brush"), QLatin1StringView("Brush"), QLatin1StringView("Serrated"),
        QLatin1StringView("Stitch (sew)"), QLatin1StringView("Zip")};

    /// The position of a brush among the offered ones; 0 when it is not offered.
    static constexpr int brushToListIndex(int value) {
        const auto* found = std::ranges::find(SUPPORTED_BRUSHES, value);
        return found == SUPPORTED_BRUSHES.end() ? 0 : static_cast<int>(found - SUPPORTED_BRUSHES.begin());
    }

    static constexpr int listIndexToBrush(int position) {
        const bool listed = position >= 0 && std::cmp_less(position, SUPPORTED_BRUSHES.size());
        return listed ? SUPPORTED_BRUSHES[static_cast<std::size_t>(position)] : NORMAL;
    }
};

} // namespace qm
