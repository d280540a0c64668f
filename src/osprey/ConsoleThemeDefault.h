/*
 * Fixes the font, colours and opacity that the console draws with.
 */
#pragma once

#include "runtime/display/Effects.h"

namespace qm {

/// The look of the developer console.
struct ConsoleThemeDefault {
    static constexpr auto FONT_TRANSCRIPT = "Courier New";
    static constexpr Rgb COLOUR_BACKGROUND = 0x000000;
    static constexpr double COLOUR_BACKGROUND_ALPHA = 0.7;
    static constexpr Rgb COLOUR_DEFAULT_TEXT = 0xFFFFFF;
    // Equal to the default colour, so log lines look like lines without a known identifier.
    static constexpr Rgb COLOUR_LOG_TEXT = 0xFFFFFF;
    static constexpr Rgb COLOUR_WARN_TEXT = 0xFF6600;
    static constexpr Rgb COLOUR_ERROR_TEXT = 0xFF0000;
};

} // namespace qm
