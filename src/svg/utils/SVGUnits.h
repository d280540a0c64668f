#pragma once

#include <QHash>
#include <QString>

#include <cstdint>
#include <optional>

namespace qm {

/// A colour (0xRRGGBB, or NaN when unreadable) with its alpha, 1 for opaque.
struct ColorAndAlpha {
    double color = 0;
    double alpha = 0;
};

/// The engine's one lenient reader of numbers, lengths and colours: a bad value never fails, it gives 0 or
/// NaN. Units are dropped, not converted; stored folios are laid out by the sizes that this gives.
/// A null string stands for an absent value.
class SVGUnits {
public:
    enum Unit { UNKNOWN, USER, EM, EX, PX, PT, PC, CM, MM, IN, PERCENT };

    /// The 147 colour keywords of SVG 1.1, in lower case.
    static const QHash<QString, std::uint32_t>& colors();

    static Unit getType(QStringView value);
    static double pointsToPixels(double points, double dotsPerInch);
    /// Seconds.
    static double parseTimeVal(QStringView text);

    /// Components are not clamped: one above 255 spills into its neighbour.
    static double rgbToNumber(std::uint32_t red, std::uint32_t green, std::uint32_t blue);
    static double getColor(QStringView text);
    static ColorAndAlpha getColorAndAlpha(QStringView text);
    static bool isColor(QStringView text);
    static QString colorString(double color);
    static double addColors(double first, double second);
    /// The 24 bits that a colour is painted with; black for NaN.
    static std::uint32_t toRgb(double color);

    static double parseNum(QStringView value);
    /// As `parseNum`, with a percentage taken of `base`.
    static double parseNumPct(QStringView value, double base);
    static QStringView trim(QStringView text);

    /// The id of the first url(#id) in a value.
    static std::optional<QString> referencedId(QStringView value);
    /// The same, with white space allowed inside the parentheses, as masks and clip paths are named.
    static std::optional<QString> paddedReferencedId(QStringView value);
};

} // namespace qm
