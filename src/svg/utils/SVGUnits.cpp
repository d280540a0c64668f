/*
 * Reads colours, numbers, units and url references out of attribute texts. Colour texts go through
 * one chain of forms, and `parseNum` tries that chain first before it filters a text down to the
 * characters of a number. Colours travel as doubles so that NaN can mark an unreadable one, and
 * are cut to 24 bits where channels are needed. The keyword table is the one piece of shared
 * state.
 */
#include "svg/utils/SVGUnits.h"

#include "svg/utils/NumberScanner.h"

#include <QColor>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace qm {

using NumberScanner::isDigit;
using NumberScanner::plainNumber;

namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

// Gives -1 for what is no hexadecimal digit. Setting the bit 0x20 lowers a letter; digits are
// tested on the character itself, as the bit would turn some control characters into digits.
int hexValue(QChar c) {
    const char16_t lower = c.unicode() | 0x20U;
    if (isDigit(c))
        return c.unicode() - u'0';
    return lower >= u'a' && lower <= u'f' ? lower - u'a' + 10 : -1;
}

/// Truncates towards zero and wraps into 32 bits; what is not finite gives 0.
std::uint32_t wrapped(double value) {
    if (!std::isfinite(value))
        return 0;
    // The remainder fits 64 bits, and the signed step lets negatives wrap: -1 becomes 4294967295.
    // A direct cast of a negative double to an unsigned type is undefined.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(value, 4294967296.0)));
}

QString withoutSpaces(QStringView text) {
    QString rest = text.toString();
    rest.removeIf([](QChar c) { return c.isSpace(); });
    return rest;
}

// Reads up to the first character that is no hexadecimal digit, and gives NaN if there is none
// before it. In the short form each digit is doubled by the factor 17: "f80" gives 255, 136 and 0,
// which is 0xFF8800.
double hexColor(QStringView digits) {
    const bool isShortForm = digits.size() == 3;
    double value = 0;
    qsizetype count = 0;
    for (; count < digits.size() && hexValue(digits[count]) >= 0; ++count) {
        const int digit = hexValue(digits[count]);
        value = isShortForm ? value * 256 + digit * 17 : value * 16 + digit;
    }
    return count > 0 ? value : NOT_A_NUMBER;
}

std::uint32_t component(QString piece) {
    if (!piece.contains(u'%'))
        return wrapped(plainNumber(piece));
    // The percentage loses its fraction before scaling, the result after it: "33.9%" counts as 33,
    // gives 84.15 and ends as 84.
    return wrapped(std::trunc(plainNumber(piece.remove(u'%'))) * 255 / 100);
}

/// An rgb or rgba form. A missing component is 0, a missing alpha 1.
ColorAndAlpha functionalColor(QString text) {
    const bool hasAlpha = text.contains(u"rgba", Qt::CaseInsensitive);
    text.remove(hasAlpha ? QLatin1String("rgba(") : QLatin1String("rgb("), Qt::CaseInsensitive);
    const QStringList pieces = text.remove(u')').split(u',');

    ColorAndAlpha result{.alpha = 1};
    // `value` gives an empty string for a piece that is not there, which reads as 0.
    result.color = SVGUnits::rgbToNumber(component(pieces.value(0)), component(pieces.value(1)),
                                         component(pieces.value(2)));
    if (hasAlpha && pieces.size() > 3) {
        QString alpha = pieces[3];
        result.alpha = alpha.contains(u'%') ? plainNumber(alpha.remove(u'%')) / 100 : plainNumber(alpha);
    }
    return result;
}

// Tries each "url(" in turn and passes over those without a "#": "url(a.svg) url(#b)" gives "b".
// The position has already moved past the opening, so the next search cannot find the same one
// again.
std::optional<QString> findReference(QStringView value, bool allowPadding) {
    constexpr QStringView OPENING = u"url(";
    for (qsizetype at = value.indexOf(OPENING, 0, Qt::CaseInsensitive); at >= 0;
         at = value.indexOf(OPENING, at, Qt::CaseInsensitive)) {
        at += OPENING.size();
        while (allowPadding && at < value.size() && value[at].isSpace())
            ++at;
        if (!value.sliced(at).startsWith(u'#'))
            continue;
        const qsizetype end = value.indexOf(u')', at);
        // Without a closing parenthesis from here on, no later reference can be complete either.
        if (end < 0)
            break;
        const QStringView reference = value.sliced(at, end - at);
        return (allowPadding ? reference.trimmed() : reference).sliced(1).toString();
    }
    return std::nullopt;
}

} // namespace

const QHash<QString, std::uint32_t>& SVGUnits::colors() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The mask drops the opaque alpha that `rgb()` puts in the top byte.
    static const auto table = [] {
        QHash<QString, std::uint32_t> keywords;
        for (const QString& name : QColor::colorNames())
            keywords.insert(name, QColor(name).rgb() & 0xFFFFFFU);
        // Qt's list is that of SVG 1.1 plus what CSS added later.
        keywords.remove("transparent");
        keywords.remove("rebeccapurple");
        return keywords;
    }();
    return table;
}

SVGUnits::Unit SVGUnits::getType(QStringView value) {
    static constexpr std::array<std::pair<QStringView, Unit>, 8> SUFFIXES{{
        {u"em", EM},
        {u"ex", EX},
        {u"px", PX},
        {u"pt", PT},
        {u"pc", PC},
        {u"cm", CM},
        {u"mm", MM},
        {u"in", IN},
    }};
    value = value.trimmed();
    // The suffix alone decides, and its case counts. Without one, just digits qualify: "12" is
    // USER, "12%" PERCENT, and a sign, a point or an empty text gives UNKNOWN.
    for (const auto& [suffix, unit] : SUFFIXES) {
        if (value.endsWith(suffix))
            return unit;
    }
    const bool isPercentage = value.endsWith(u'%');
    const QStringView digits = isPercentage ? value.chopped(1) : value;
    if (digits.isEmpty() || !std::ranges::all_of(digits, isDigit))
        return UNKNOWN;
    return isPercentage ? PERCENT : USER;
}

// An inch has 72 points, so 12 points at 96 dots per inch are 16 pixels.
double SVGUnits::pointsToPixels(double points, double dotsPerInch) {
    return points * (dotsPerInch / 72);
}

double SVGUnits::parseTimeVal(QStringView text) {
    return text.contains(u"ms") ? parseNum(text) / 1000 : parseNum(text);
}

double SVGUnits::rgbToNumber(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    return red << 16U | green << 8U | blue;
}

double SVGUnits::getColor(QStringView text) {
    return getColorAndAlpha(text).color;
}

ColorAndAlpha SVGUnits::getColorAndAlpha(QStringView text) {
    // An absent colour is black with alpha 0, thus transparent; the forms below give alpha 1
    // unless an rgba text says otherwise.
    if (text.isNull())
        return {};
    const QString value = withoutSpaces(text);
    if (value.startsWith(u'#'))
        return {hexColor(QStringView(value).sliced(1)), 1};
    if (const auto keyword = colors().constFind(value); keyword != colors().cend())
        return {static_cast<double>(*keyword), 1};
    if (value.contains(u"rgb", Qt::CaseInsensitive))
        return functionalColor(value);
    // What is left may be a colour written as a number, such as "255" for blue; other words end as
    // NaN.
    return {plainNumber(value), 1};
}

bool SVGUnits::isColor(QStringView text) {
    if (text.startsWith(u'#') || text.contains(u"rgb"))
        return true;
    // The keywords are in lower case, so the test of the first character spares most numbers the
    // string and the lookup.
    return !text.isEmpty() && text.front().isLower() && colors().contains(text.toString());
}

QString SVGUnits::colorString(double color) {
    return QString("#%1").arg(toRgb(color), 6, 16, QChar(u'0'));
}

// Adds channel by channel and caps each at 255, so that none carries into its neighbour: 0x102030
// and 0x0000F0 give 0x1020FF.
double SVGUnits::addColors(double first, double second) {
    const auto sum = [&](unsigned shift) {
        return std::min(255U, (toRgb(first) >> shift & 0xFFU) + (toRgb(second) >> shift & 0xFFU));
    };
    return rgbToNumber(sum(16), sum(8), sum(0));
}

std::uint32_t SVGUnits::toRgb(double color) {
    return wrapped(color) & 0xFFFFFFU;
}

double SVGUnits::parseNum(QStringView value) {
    // Colours come first, as the filter below would strip a keyword of its letters: "red" gives
    // 16711680, while "12px" goes on to give 12.
    if (isColor(value))
        return getColor(value);
    QVarLengthArray<QChar, 64> kept;
    for (const QChar c : value) {
        if (isDigit(c) || c == u'.' || c == u'-' || c == u'e' || c == u'E')
            kept.append(c);
    }
    return plainNumber(QStringView(kept.constData(), kept.size()));
}

double SVGUnits::parseNumPct(QStringView value, double base) {
    return value.contains(u'%') ? parseNum(value.toString().remove(u'%')) * base / 100 : parseNum(value);
}

QStringView SVGUnits::trim(QStringView text) {
    return text.trimmed();
}

std::optional<QString> SVGUnits::referencedId(QStringView value) {
    return findReference(value, false);
}

std::optional<QString> SVGUnits::paddedReferencedId(QStringView value) {
    return findReference(value, true);
}

} // namespace qm
