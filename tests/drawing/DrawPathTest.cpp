/*
 * Checks how stroke records become a TidyCommand and how DrawPath plays one over time. The fixture
 * hands draw() a line of a chosen number of commands, then reads progress from comIndex() and the
 * count of ALL_DONE. Time comes from the test clock, whose frames last 40 ms, or from tick() when
 * slowMode is set.
 */
#include "drawing/DrawPath.h"

#include "drawing/FolioTest.h"

namespace qm {
namespace {

// The opening move counts as a command, so a line of 3 is one move and two lines.
StrokeRecord line(int commands, double width) {
    StrokeRecord record{.lineWidth = width};
    record.path.moveTo({10, 20});
    for (int index = 1; index < commands; ++index)
        record.path.lineTo({10.0 + index, 20});
    return record;
}

TEST(StrokeList, KeepsUnstrokedShapesOnlyWhenAskedAndBoundsItsControlPoints) {
    StrokeRecord curve = line(1, 4);
    curve.path.curveTo({50, -30}, {30, 40});
    const std::vector records{line(3, 0), curve};

    const TidyCommand stroked = TidyCommand::createTidyCommand(records, false);
    EXPECT_EQ(stroked.commands, (std::vector{1, 3}));
    // The control point counts in the box, which grows by half the width of 4: x runs from 10 - 2
    // to 50 + 2, y from -30 - 2 to 40 + 2.
    EXPECT_EQ(QRectF(stroked.topLeft, stroked.botRight), QRectF(8, -32, 44, 74));

    const TidyCommand all = TidyCommand::createTidyCommand(records, true);
    EXPECT_EQ(all.nodeChanges, (std::vector{true, false, false, true, false}));
    EXPECT_EQ(all.commandCount(false), 2);
}

class Plotter : public AppTest {
protected:
    void plot(int commands, double time, bool slowMode = false, double width = 2) {
        clock.frames();
        plotter->draw({.commands = std::make_shared<TidyCommand>(
                           TidyCommand::createTidyCommand({line(commands, width)}, false)),
                       .targetTime = time,
                       .slowMode = slowMode});
    }

    std::shared_ptr<DrawPath> plotter = stage->add<DrawPath>();
    EventCount done{*plotter, DrawPath::ALL_DONE};
};

TEST_F(Plotter, RunsAtMostATenthAheadOfTheClock) {
    plot(100, 10'000);
    clock.frames(16);
    // At 100 ms a command, 640 ms are worth 6.4 commands, and a tenth of the 100 may be drawn
    // ahead: 16.4, cut to 16. At 5040 ms the same sum gives 60.
    EXPECT_EQ(plotter->comIndex(), 16);
    clock.advance(5040 - 640);
    EXPECT_EQ(plotter->comIndex(), 60);
    clock.advance(8960 - 5040);
    EXPECT_EQ(done.count, 0);
    clock.frames(2);
    EXPECT_EQ(done.count, 1);
}

TEST_F(Plotter, ACommandDrawnAheadOfTheClockIsNotDrawnAgain) {
    // Drawn a second time from its own end, this curve would loop back up towards its control point.
    StrokeRecord curve{.lineWidth = 4};
    curve.path.moveTo({10, 150});
    curve.path.curveTo({60, 50}, {110, 150});
    clock.frames();
    plotter->draw({.commands = std::make_shared<TidyCommand>(TidyCommand::createTidyCommand({curve}, false)),
                   .targetTime = 1000});
    clock.frames(16);
    ASSERT_EQ(plotter->comIndex(), 1);
    const QImage frame = stage->snapshot();
    const QRgb paper = frame.pixel(200, 200);
    EXPECT_NE(frame.pixel(60, 100), paper);
    // A repeat from (110, 150) would turn back at (85, 100) and ink this pixel; the true curve
    // passes below it, at y = 112.5.
    EXPECT_EQ(frame.pixel(85, 104), paper);
}

TEST_F(Plotter, CatchesUpAfterALateFrameAndEndsWhenTimeIsUp) {
    plot(10'000, 10'000);
    clock.stall(4000);
    clock.advance(0);
    EXPECT_NEAR(plotter->comIndex(), 4000, 1);
    clock.stall(7000);
    clock.frames(3);
    // The time is up after 11,000 ms, so the plot ends with its index still far from 10,000.
    EXPECT_NEAR(plotter->comIndex(), 4001, 1);
    EXPECT_EQ(done.count, 1);
}

TEST_F(Plotter, APauseDoesNotCountAndAnEndedPlotStaysEnded) {
    plot(1000, 1000);
    clock.advance(400);
    plotter->pause();
    clock.advance(2000);
    plotter->resume();
    EXPECT_EQ(plotter->timeRemaining(), 600);
    clock.advance(560);
    EXPECT_EQ(done.count, 0);
    clock.advance(40);
    plotter->resume();
    clock.advance(1000);
    EXPECT_EQ(done.count, 1);
}

TEST_F(Plotter, TimesThatCannotBePlayedDrawAtOnce) {
    for (const double time : {0.0, -7.0, std::nan("")}) {
        done.count = 0;
        plot(5, time);
        EXPECT_EQ(plotter->comIndex(), 5);
        EXPECT_EQ(done.count, 1);
    }
}

TEST_F(Plotter, ASteppedPlotMovesOnlyWhenTicked) {
    plot(1000, 400, true);
    clock.advance(1000);
    EXPECT_EQ(plotter->comIndex(), 0);
    for (int tick = 1; tick <= 12; ++tick) {
        plotter->tick(25);
        // Each tick(25) is worth 1000 / 25 = 40 ms, so 400 ms take ten ticks; the last two must
        // not raise the event again.
        EXPECT_EQ(done.count, tick >= 10 ? 1 : 0);
    }
}

TEST_F(Plotter, LineWidthsAreWholeNumbers) {
    // Halves round up: 2.5 gives 3, not the even 2.
    for (const auto& [width, thickness] : {std::pair{0.2, 0}, {0.5, 1}, {2.5, 3}}) {
        plot(2, 0, false, width);
        EXPECT_EQ(plotter->currentDrawWidth(), thickness);
    }
}

} // namespace
} // namespace qm
