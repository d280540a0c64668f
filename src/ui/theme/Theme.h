#pragma once

#include "common/EnvironmentManager.h"
#include "runtime/text/TextFormat.h"

/// The app's colours, sizes and type. Every text colour has a contrast of at least 4.5 to 1 on the surfaces
/// that it is meant for.
namespace qm::Theme {

// Surfaces.
inline constexpr Rgb WHITE = 0xFFFFFF;
inline constexpr Rgb PAPER = 0xFCFFF5;
inline constexpr Rgb MIST = 0xE6EDE6;
inline constexpr Rgb HAIRLINE = 0xCFD9D1;
inline constexpr Rgb SLATE = 0x374140;
inline constexpr Rgb SLATE_RAISED = 0x475352;
inline constexpr Rgb SLATE_SUNKEN = 0x2A3231;
inline constexpr Rgb CHARCOAL = 0x3D3D3D;
inline constexpr Rgb BLACK = 0x000000;

// Inks on light surfaces, beside slate.
inline constexpr Rgb MUTED = 0x586563;
inline constexpr Rgb ACCENT = 0x0B7268;
inline constexpr Rgb ACCENT_TINT = 0xDDF2EB;
/// For links, and for whatever records or deletes.
inline constexpr Rgb RED = 0x990000;
inline constexpr Rgb RED_TINT = 0xF9E7E2;

// Inks on slate, beside paper.
inline constexpr Rgb MUTED_ON_SLATE = 0xC5D1CD;
inline constexpr Rgb ACCENT_ON_SLATE = 0x86E6D5;
inline constexpr Rgb RED_ON_SLATE = 0xFF6B61;

inline constexpr Rgb SCROLL_BAR = WHITE;

/// A colour that is laid over a page.
struct Veil {
    Rgb colour;
    double alpha;
};

inline constexpr Veil LIGHT_BACKDROP{PAPER, 0.8};
inline constexpr Veil DIM_VEIL{BLACK, 0.3};
inline constexpr Veil RECORDING_VEIL{BLACK, 0.2};
inline constexpr Veil FORM_VEIL{BLACK, 0.7};
inline constexpr Veil OPAQUE_VEIL{CHARCOAL, 1};

// The spacing scale.
inline constexpr double SPACE_XS = 8;
inline constexpr double SPACE_S = 16;
inline constexpr double SPACE_M = 24;
inline constexpr double SPACE_L = 40;

inline constexpr double PAGE_WIDTH = EnvironmentManager::CANVAS_WIDTH;
inline constexpr double TITLE_BAR_HEIGHT = 130;
/// The step of the choosers' grids, and the height of their cancel bar.
inline constexpr double GRID_STEP = 150;
/// The least width and height of anything pressable.
inline constexpr double TOUCH_TARGET = 88;
inline constexpr double ICON_SIZE = 36;
inline constexpr double CONTROL_RADIUS = 16;
inline constexpr double CARD_RADIUS = 24;
inline constexpr double DIALOG_RADIUS = 36;

inline constexpr auto TYPEFACE = "Lato";
/// The script is typed in Arial where the system has it.
inline constexpr auto SCRIPT_TYPEFACE = "Arial, Lato";

struct TextStyle {
    double size;
    Rgb colour = SLATE;
    bool bold = false;
    TextAlign align = TextAlign::Left;

    constexpr TextStyle in(Rgb ink) const { return {size, ink, bold, align}; }
    constexpr TextStyle centred() const { return {size, colour, bold, TextAlign::Centre}; }
    /// From one line of a paragraph to the next.
    constexpr double lineHeight() const { return 1.3 * size; }
    TextFormat format() const {
        return {.font = TYPEFACE, .size = size, .colour = colour, .bold = bold, .align = align};
    }
};

inline constexpr TextStyle HEADING{.size = 42, .bold = true};
inline constexpr TextStyle TITLE{.size = 32, .bold = true};
inline constexpr TextStyle BODY{.size = 32};
inline constexpr TextStyle ACTION{.size = 28, .bold = true};
inline constexpr TextStyle DETAIL{.size = 25, .colour = MUTED};
inline constexpr TextStyle CAPTION{.size = 22, .colour = MUTED, .bold = true};

} // namespace qm::Theme
