#pragma once

namespace qm {

/// The reporters of classes whose work is spread over several files, for `SupportLog::report`. They are
/// qualified class names, fixed texts that support searches for, so they stay as they are when code moves.
struct Reporters {
    static constexpr auto DRAW_CANVAS = "drawing::DrawCanvas";
    static constexpr auto DRAW_IMAGE = "drawing::DrawImage";
    static constexpr auto ORVELLE_USER_MANAGER = "control::OrvelleUserManager";
};

} // namespace qm
