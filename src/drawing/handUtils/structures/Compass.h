#pragma once

namespace qm {

/// The side or corner from which an element moves in, clockwise from the top left. Plain integers,
/// because a folio may hold any number here and must be written back as it was read.
struct Compass {
    static constexpr int NORTH_WEST = 0;
    static constexpr int NORTH = 1;
    static constexpr int NORTH_EAST = 2;
    static constexpr int EAST = 3;
    static constexpr int SOUTH_EAST = 4;
    static constexpr int SOUTH = 5;
    static constexpr int SOUTH_WEST = 6;
    static constexpr int WEST = 7;

    static constexpr bool isCorner(int direction) {
        return direction == NORTH_WEST || direction == NORTH_EAST || direction == SOUTH_EAST ||
               direction == SOUTH_WEST;
    }
};

} // namespace qm
