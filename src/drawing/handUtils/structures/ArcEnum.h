#pragma once

namespace qm {

/// The shape of the path along which an element moves in.
struct ArcEnum {
    static constexpr int DOWN = 0;
    static constexpr int STRAIGHT = 1;
    static constexpr int UP = 2;
};

} // namespace qm
