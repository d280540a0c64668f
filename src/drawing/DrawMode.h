/*
 * Maps the mode string of a canvas to the drawing choices that depend on it; a string that matches
 * none of the constants gets normal blending and a white background.
 */
#pragma once

#include "runtime/display/Effects.h"

#include <QString>

namespace qm {

/// The kinds of board that a canvas can be.
struct DrawMode {
    static constexpr QLatin1StringView MODE_FLIPCHART{"mode_flipchart"};
    static constexpr QLatin1StringView MODE_WHITEBOARD{"mode_whiteboard"};
    static constexpr QLatin1StringView MODE_CHALKBOARD{"mode_chalkboard"};
    static constexpr QLatin1StringView MODE_DEFAULT = MODE_FLIPCHART;

    // True for an unknown string too, since the flipchart is the one mode excluded.
    static bool removeExtraCommands(const QString& mode) { return mode != MODE_FLIPCHART; }

    static BlendMode blendMode(const QString& mode) {
        return mode == MODE_CHALKBOARD ? BlendMode::Invert : BlendMode::Normal;
    }

    static Rgb backgroundColour(const QString& mode) { return mode == MODE_CHALKBOARD ? 0x000000 : 0xFFFFFF; }
};

} // namespace qm
