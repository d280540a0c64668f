/*
 * Turns short command lists into evenly spaced samples and checks where they fall. Each test
 * passes commands and coordinates through resample and reads the parallel lists of the result,
 * such as positions, angles and widths. The walk along the path carries on from one command to the
 * next, so the length of one line affects the samples of those after it.
 */
#include "drawing/brushUtils/equiPathEmbue/ProcessCommands.h"
#include "support/AppTest.h"

#include <numbers>

namespace qm {
namespace {

using std::numbers::pi;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

// Command 1 moves and 2 draws a line, each taking two numbers; 3 is a curve and takes four.
ProcessedStructure resample(std::vector<int> commands, std::vector<double> data, double spacing = 1.5) {
    return ProcessCommands(CommandStructure::createFromNode(std::move(commands), std::move(data), "nonZero",
                                                            4, 0x123456, 1, 1))
        .workOutPoints(spacing);
}

TEST(Resampling, ALongMoveLeavesTwoSamplesAndALineOneForEachStep) {
    const ProcessedStructure samples = resample({1, 2}, {100, 0, 200, 0});
    // Two samples for the move, then 100.5, 102 and on to 199.5: 99 / 1.5 + 1 = 67 for the line.
    ASSERT_EQ(samples.length(), 69);
    EXPECT_THAT(samples.commandLookup, ElementsAre(2, 69));
    EXPECT_THAT(std::vector(samples.px.begin(), samples.px.begin() + 4),
                Pointwise(DoubleNear(1e-9), {100.0, 199.0, 100.5, 102.0}));
    EXPECT_THAT(std::vector(samples.thetas.begin(), samples.thetas.begin() + 4), ElementsAre(pi, pi, 0, pi));
    EXPECT_THAT(std::vector(samples.widths.begin(), samples.widths.begin() + 4), ElementsAre(0, 0, 4, 4));
    EXPECT_NEAR(samples.px.back(), 199.5, 1e-9);
    EXPECT_EQ(samples.omits.back(), 66);
    EXPECT_EQ(samples.colors.back(), 0x123456);
}

TEST(Resampling, ShortLinesGetASampleEachAndTheWalkStaysAhead) {
    const ProcessedStructure samples =
        resample({1, 2, 2, 2, 2, 2}, {10, 0, 10.5, 0, 11, 0, 11.5, 0, 12, 0, 22, 0});
    // Samples fall due at 10.5, 12, 13.5 and 15, but the short lines end before most of these, so
    // each gets one at its end. The long line goes on with the next due, 16.5.
    EXPECT_THAT(std::vector(samples.px.begin() + 2, samples.px.end()),
                Pointwise(DoubleNear(1e-9), {10.5, 11.0, 11.5, 12.0, 16.5, 18.0, 19.5, 21.0}));
}

TEST(Resampling, ASamplePastTheEndOfACurveLandsOnThatEnd) {
    // The short line leaves the walk 1.8 into a curve that is 1.7 long.
    const ProcessedStructure samples = resample({1, 2, 3}, {0, 0, 1.2, 0, 2, 0, 2.9, 0});
    EXPECT_EQ(samples.px.back(), 2.9);
}

TEST(Resampling, AStrokeOfOneSampleIsDroppedByTheNextMove) {
    const ProcessedStructure samples = resample({1, 2, 1, 2}, {0, 0, 0, 1, 30, 0, 36, 0});
    EXPECT_THAT(samples.py, testing::Each(0));
    // The stroke to 0, 1 leaves nothing. What remains is two samples for the move and four for the
    // line from 30 to 36.
    EXPECT_THAT(samples.omits, ElementsAre(0, 0, 0, 1, 2, 3));
}

TEST(Resampling, AWalkThatWouldNotEndGivesNoSamples) {
    const double infinity = std::numeric_limits<double>::infinity();
    for (const double spacing : {0.0, -1.5, 1e-300, infinity, std::nan("")})
        EXPECT_EQ(resample({1, 2}, {0, 0, 100, 0}, spacing).length(), 0) << spacing;
    for (const double x : {1e12, infinity, std::nan("")})
        EXPECT_EQ(resample({1, 2}, {0, 0, x, 0}).getDrawingLength(1), 0) << x;
}

TEST(Resampling, StopsWhereTheCoordinatesRunOut) {
    // The curve finds one number where it needs four, so just the two complete commands get an
    // entry.
    EXPECT_EQ(resample({1, 2, 3}, {0, 0, 9, 0, 5}).commandLookup.size(), 2);
}

} // namespace
} // namespace qm
