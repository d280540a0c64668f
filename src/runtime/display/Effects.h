#pragma once

#include <QtGlobal>

#include <array>
#include <variant>

/// The values that change how a display object's pixels come out.
namespace qm {

/// 0xRRGGBB.
using Rgb = quint32;

enum class BlendMode {
    Normal,
    Multiply,
    /// Inverts what lies behind the object; the object's own colours show only where nothing does.
    Invert,
    /// Each channel becomes its distance from what lies behind, so the object shows on any ground.
    Difference,
};

/// Each channel (0 to 255) becomes itself times its multiplier, plus its offset.
struct ColourTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    /// Gives every pixel the colour, and keeps its alpha.
    static constexpr ColourTransform tint(Rgb colour) {
        return {0, 0, 0, 1, double(colour >> 16 & 0xFF), double(colour >> 8 & 0xFF), double(colour & 0xFF),
                0};
    }

    bool operator==(const ColourTransform&) const = default;
};

/// A box blur `blurX` by `blurY` wide, in the object's own units, repeated `quality` times.
struct BlurFilter {
    double blurX = 4;
    double blurY = 4;
    int quality = 1;

    bool operator==(const BlurFilter&) const = default;
};

/// Four rows (red, green, blue, alpha), each of four factors and an offset (0 to 255).
struct ColourMatrixFilter {
    std::array<double, 20> matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    bool operator==(const ColourMatrixFilter&) const = default;
};

using Filter = std::variant<BlurFilter, ColourMatrixFilter>;

} // namespace qm
