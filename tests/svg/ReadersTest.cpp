/*
 * Feeds literal strings to the SVG value readers, for numbers, colours, units, references,
 * transforms, view boxes and Base64, and compares the results without building a viewer. Tables
 * pair each input with its result, and NaN there marks text that cannot be read as a value.
 */
#include "svg/utils/Base64.h"
#include "svg/utils/NumberScanner.h"
#include "svg/utils/SVGUnits.h"
#include "svg/utils/TransformParser.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qm {
namespace {

const double NOT_A_NUMBER = std::nan("");

// NaN compares unequal to itself, so it needs a branch of its own. The input goes into the message
// because the tables call this in a loop.
void expectNumber(double actual, double expected, const QString& input) {
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(actual)) << input.toStdString() << " gave " << actual;
    else
        EXPECT_DOUBLE_EQ(actual, expected) << input.toStdString();
}

TEST(SVGUnits, NumbersLoseTheirUnitsAndSeparators) {
    // Commas and spaces vanish before reading, so 1,5 is 15 and not 1.5. Units are cut off without
    // conversion, but em is not among them and gives NaN. A colour name yields its colour: tan is
    // 0xD2B48C, which is 13808780. Overflow gives infinity and underflow zero.
    const std::vector<std::pair<QString, double>> cases{
        {"12px", 12},  {"1.5cm", 1.5}, {"50%", 50},       {"1e2px", 100},        {"-.5", -0.5},
        {"auto", 0},   {"", 0},        {"NaN", 0},        {"2em", NOT_A_NUMBER}, {"none", NOT_A_NUMBER},
        {"1,5", 15},   {"3 4", 34},    {"tan", 13808780}, {"1-2", NOT_A_NUMBER}, {"1e999", INFINITY},
        {"1e-999", 0}, {"5.", 5},
    };
    for (const auto& [text, number] : cases)
        expectNumber(SVGUnits::parseNum(text), number, text);
    EXPECT_EQ(SVGUnits::parseNumPct(u"50%", 768), 384);
    EXPECT_EQ(SVGUnits::parseTimeVal(u"250ms"), 0.25);
}

TEST(SVGUnits, ColoursAreReadInEveryForm) {
    // Names are matched with their case, while the rgb prefix is not. Percentages are cut down to
    // whole numbers, so 50% of 255 is 0x7F. A component above 255 is not clamped and spills past
    // the red byte, and missing components count as 0. A null string has alpha 0, whereas text
    // that cannot be read still has alpha 1.
    const std::vector<std::tuple<QString, double, double>> cases{
        {"#f00", 0xFF0000, 1},
        {" #00FF7f ", 0x00FF7F, 1},
        {"#12", 18, 1},
        {"#xyz", NOT_A_NUMBER, 1},
        {"navy", 128, 1},
        {"Red", NOT_A_NUMBER, 1},
        {"rgb(100%, 50%, 0%)", 0xFF7F00, 1},
        {"rgb(300,0,0)", 300 * 65536, 1},
        {"RGB(0,0,255)", 255, 1},
        {"rgba(255, 0, 0, 0.5)", 0xFF0000, 0.5},
        {"rgba(1,2,3,25%)", 0x010203, 0.25},
        {"rgb(7)", 0x070000, 1},
        {"0xff", 255, 1},
        {QString(), 0, 0},
    };
    for (const auto& [text, color, alpha] : cases) {
        expectNumber(SVGUnits::getColor(text), color, text);
        expectNumber(SVGUnits::getColorAndAlpha(text).alpha, alpha, text);
    }
    EXPECT_EQ(SVGUnits::colors().size(), 147);
    // Only the low 24 bits are written, padded to six digits.
    EXPECT_EQ(SVGUnits::colorString(0x1000A0B), "#000a0b");
    // Channels are added one by one and stop at 0xFF: 0xF0 + 0x20 would carry out of red
    // otherwise.
    EXPECT_EQ(SVGUnits::addColors(0xF01020, 0x201020), 0xFF2040);
}

TEST(SVGUnits, UnitKindsAreToldBySuffix) {
    // Spaces around the value do no harm, but the suffix must be in lower case. A bare number
    // counts as user units only when it is whole: 12 does, 1.5 does not.
    const std::vector<std::pair<QString, SVGUnits::Unit>> cases{
        {"1.5pt ", SVGUnits::PT},   {" 12 ", SVGUnits::USER},    {"12%", SVGUnits::PERCENT},
        {"1.5", SVGUnits::UNKNOWN}, {"12PT", SVGUnits::UNKNOWN}, {"", SVGUnits::UNKNOWN},
    };
    for (const auto& [text, unit] : cases)
        EXPECT_EQ(SVGUnits::getType(text), unit) << text.toStdString();
    // A point is 1/72 inch, so 12 / 72 * 144 = 24.
    EXPECT_EQ(SVGUnits::pointsToPixels(12, 144), 24);
}

TEST(SVGUnits, OnlyMaskReferencesMayBePadded) {
    EXPECT_EQ(SVGUnits::referencedId(u"URL(#a) red"), "a");
    // The plain reader finds no id when a space follows the bracket or the closing bracket is
    // missing, though it overlooks the case of url and any text after it.
    EXPECT_FALSE(SVGUnits::referencedId(u"url( #a)"));
    EXPECT_FALSE(SVGUnits::referencedId(u"url(#a"));
    EXPECT_EQ(SVGUnits::paddedReferencedId(u"url( #a )"), "a");
}

TEST(NumberScanner, ASignSeparatesListEntries) {
    // Empty entries between commas are skipped rather than read as zero.
    EXPECT_EQ(NumberScanner::numberList(u" 10-20,,1e-1\n+.5.25 "),
              (std::vector<double>{10, -20, 0.1, 0.5, 0.25}));
    EXPECT_TRUE(std::isnan(NumberScanner::numberList(u"10px").at(0)));
}

TEST(TransformParser, ListsApplyTheirLastItemFirst) {
    // In scale(2,3) rotate(90) the point (1, 0) first turns to (0, 1) and is then scaled to (0,
    // 3); the other order would give (0, 2). The last row leaves its point in place: a capitalised
    // name, a wrong count of values and an unclosed item are each skipped.
    const std::vector<std::tuple<QString, QPointF, QPointF>> cases{
        {"translate(10,20) scale(2)", {1, 1}, {12, 22}},
        {"translate(10,20),scale(2)", {1, 1}, {12, 22}},
        {"translate (10 20)scale(2)", {1, 1}, {12, 22}},
        {"translate(10-20)", {0, 0}, {10, -20}},
        {"scale(2,3) rotate(90)", {1, 0}, {0, 3}},
        {"rotate(90 10 10)", {20, 10}, {10, 20}},
        {"matrix(1 0 0 1\n5 5)", {0, 0}, {5, 5}},
        {"skewX(45) skewY(45)", {1, 0}, {2, 1}},
        {"Translate(10) matrix(2 0 0 2) scale(1 2 3) scale(", {1, 1}, {1, 1}},
    };
    for (const auto& [text, from, to] : cases)
        EXPECT_LT((TransformParser::parseTransform(text).map(from) - to).manhattanLength(), 1e-9)
            << text.toStdString();
}

TEST(TransformParser, ContentIsFittedByTheAspectRule) {
    // Content of 200 by 100 goes into a square of 100. Meet halves it to 100 by 50, which leaves
    // 50 to share out above and below. Slice keeps its size and lets 100 hang over at the sides.
    // With defer in front the alignment is not applied: the content is centred at 25 instead of
    // standing at 0.
    const std::vector<std::pair<QString, QRectF>> cases{
        {"", {0, 25, 100, 50}},
        {"xMinYMax meet", {0, 50, 100, 50}},
        {"xMidYMid slice", {-50, 0, 200, 100}},
        {"none", {0, 0, 100, 100}},
        {"defer xMinYMin", {0, 25, 100, 50}},
        {"xMaxYMin slice", {-100, 0, 200, 100}},
    };
    for (const auto& [rule, place] : cases)
        EXPECT_EQ(TransformParser::fit({200, 100}, {100, 100}, rule), place) << rule.toStdString();
    // A missing height reads as 0.
    EXPECT_EQ(TransformParser::parseViewBox(u"\n 1,2 3"), QRectF(1, 2, 3, 0));
}

TEST(Base64, TheLastPaddedGroupGivesItsBytes) {
    // White space inside a group is skipped, and the group after the padding adds no bytes.
    EXPECT_EQ(Base64::decode(u"SGV s\nbG8=QUJD"), "Hello");
    const QByteArray bytes(130, 'x');
    const QString text = Base64::encode(bytes);
    // The break falls one character into a group, since 85 is 21 * 4 + 1, so the round trip below
    // works only if decoding joins groups across lines.
    EXPECT_EQ(text.indexOf(u'\n'), 85);
    EXPECT_EQ(Base64::decode(text), bytes);
}

} // namespace
} // namespace qm
