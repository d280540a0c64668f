/*
 * Checks how path data is split into tokens and then built into moves, lines and quadratic curves,
 * along with the extent they cover. Most tests go through pathOf() and compare either the command
 * letters and flat coordinates with literal values, or two spellings of one path with each other.
 */
#include "svg/SvgTest.h"
#include "svg/utils/PathBuilder.h"
#include "svg/utils/PathParser.h"

#include <cmath>

namespace qm {
namespace {

// A move or a line takes two coordinates and a quadratic four, its control point first, so codes
// and coordinates must agree in length.
struct PathCase {
    QString data;
    std::string codes;
    std::vector<double> coordinates;
};

GraphicsPath pathOf(const QString& data) {
    Extent extent;
    return PathBuilder::build(data, extent);
}

TEST(PathParser, SignsAndSecondPointsStartNewTokens) {
    const std::vector<QStringView> expected{u"M", u"-1", u"-2", u"L", u"1.5", u".5", u"1e-5", u"+3"};
    // A sign or a second point ends the number before it, except for a sign right after an
    // exponent's e, which keeps 1e-5 whole.
    EXPECT_EQ(PathParser::parseSVGPath(u" M-1-2L1.5.5,1e-5+3 "), expected);
}

TEST(PathBuilder, CommandsBecomeMovesLinesAndQuadratics) {
    // Values before the first command are dropped, and so are an unknown command and its values.
    // Pairs after a move become lines, and after z they are relative to the start: 1 2 plus 1 1
    // gives 2 3. A cubic becomes four quadratics, and an arc one for each 45 degrees. An arc with
    // a zero radius draws nothing but still moves the current point, so l1 1 ends at 21 1.
    const std::vector<PathCase> cases{
        {"7 m 10 10 5 5", "ML", {10, 10, 15, 15}},
        {"M1 2 h3 v4 H0 z 1 1", "MLLLLL", {1, 2, 4, 2, 4, 6, 0, 6, 1, 2, 2, 3}},
        {"M0 0 C 0 32 32 32 32 0",
         "MQQQQ",
         {0, 0, 0, 12, 5, 18, 10, 24, 16, 24, 22, 24, 27, 18, 32, 12, 32, 0}},
        {"M0 0 Q10 0 20 20 t20 20", "MQQ", {0, 0, 10, 0, 20, 20, 30, 40, 40, 40}},
        {"M0 0 A10 10 0 0 1 20 0",
         "MQQQQ",
         {0, 0, 0, -4.1421, 2.9289, -7.0711, 5.8579, -10, 10, -10, 14.1421, -10, 17.0711, -7.0711, 20,
          -4.1421, 20, 0}},
        {"M0 0 A0 5 0 0 1 20 0 l1 1", "ML", {0, 0, 21, 1}},
        {"M3 3 A5 5 0 0 1 3 3 X 9 9", "M", {3, 3}},
        {"M0 0 1 1 m2 2 3 3", "MLML", {0, 0, 1, 1, 3, 3, 6, 6}},
        {" ", "", {}},
    };
    for (const auto& [data, codes, expected] : cases) {
        const GraphicsPath path = pathOf(data);
        EXPECT_EQ(codesOf(path), codes) << data.toStdString();
        const std::vector<double>& actual = path.data;
        ASSERT_EQ(actual.size(), expected.size()) << data.toStdString();
        for (std::size_t i = 0; i < actual.size(); ++i)
            EXPECT_NEAR(actual[i], expected[i], 1e-4) << data.toStdString() << " at " << i;
    }
}

TEST(PathBuilder, ShortFormsEqualTheirLongForms) {
    // Arc flags need no separator: 0110,10 reads as flags 0 and 1, then 10 and 10. Radii too small
    // for the chord grow until they span it, here from 5 to 10. After a Q, S mirrors its control
    // point: 10 0 about 20 20 gives 30 40.
    const std::vector<std::pair<QString, QString>> cases{
        {"M0 0a1,1 0 0110,10", "M0 0 a 1 1 0 0 1 10 10"},
        {"M0 0a9 9 0 11.5.5 9 9 0 00-3 3", "M0 0 a 9 9 0 1 1 0.5 0.5 a 9 9 0 0 0 -3 3"},
        {"M0 0A9 9 0.0 1.0 0.0 5 5", "M0 0 A 9 9 0 1 0 5 5"},
        {"M0 0A5 5 0 0 1 20 0", "M0 0 A 10 10 0 0 1 20 0"},
        {"M0 0Q10 0 20 20S30 40 40 40", "M0 0 Q 10 0 20 20 C 30 40 30 40 40 40"},
    };
    for (const auto& [shortForm, longForm] : cases) {
        EXPECT_EQ(pathOf(shortForm).commands, pathOf(longForm).commands) << shortForm.toStdString();
        EXPECT_EQ(pathOf(shortForm).data, pathOf(longForm).data) << shortForm.toStdString();
    }
}

TEST(PathBuilder, MissingValuesAreNotNumbers) {
    const std::vector<double> data = pathOf("M1 2 L3").data;
    // The line is kept with its missing y as NaN, so the coordinates still come in pairs.
    ASSERT_EQ(data.size(), 4);
    EXPECT_TRUE(std::isnan(data[3]));
}

TEST(PathBuilder, TheExtentOfAnArcIsItsBulgeNotItsRadii) {
    Extent extent;
    PathBuilder::build(u"M100 100 A10 10 0 0 0 120 100", extent);
    EXPECT_NEAR(extent.xMin, 100, 1e-9);
    EXPECT_NEAR(extent.xMax, 120, 1e-9);
    EXPECT_NEAR(extent.yMin, 100, 1e-9);
    // The half circle runs through y = 110 only, so yMin stays at 100 and does not reach 90, where
    // the full circle would.
    EXPECT_NEAR(extent.yMax, 110, 1e-9);
}

} // namespace
} // namespace qm
