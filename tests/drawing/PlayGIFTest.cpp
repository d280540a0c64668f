/*
 * Plays small generated GIFs against a test clock and reads back which frame is on show. The
 * player tests call startRunning directly and check at which ticks the frame changes and when
 * FINISHED_GIF comes. The element tests wrap the same player in folio elements and check how it
 * follows the canvas through runs, pauses, stops and stepped runs. The remaining ones cover files
 * that cannot be loaded, the log lines they cause, and snapshots. One clock frame lasts 40 ms, on
 * which the expected tick numbers rest.
 */
#include "drawing/PlayGIF.h"

#include "drawing/FolioTest.h"
#include "drawing/GIFtoXML.h"
#include "drawing/view/GifContent.h"
#include "osprey/Console.h"
#include "osprey/Debug.h"
#include "runtime/display/Rasterise.h"
#include "support/TestGif.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Ten frames of 100 ms.
QByteArray secondOfGif(QSize size = {4, 4}) {
    // The parentheses matter: braces would make two frames, of 10 and 100 ms.
    return TestGif::counting(std::vector(10, 100), size).bytes();
}

// Reads the frame's index from the red part of the corner pixel, which relies on the colours
// TestGif::counting gives its frames: ten frames read as 0 to 9.
int frameShownBy(const PlayGIF& player) {
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    rasterise(player, image);
    return qRed(image.pixel(0, 0));
}

class GifPlayer : public AppTest {
protected:
    GifPlayer() { player->prep(GIFtoXML::encode(secondOfGif({120, 80}))); }

    /// The ticks, among the next `count`, at which the frame changes.
    std::vector<int> changesIn(int count) {
        // Ticks are numbered from 1 and the clock moves on by one frame for each, so a later call
        // goes on where the earlier one stopped.
        std::vector<int> ticks;
        for (int tick = 1; tick <= count; ++tick) {
            const int before = frameShownBy(*player);
            clock.frames();
            if (frameShownBy(*player) != before)
                ticks.push_back(tick);
        }
        return ticks;
    }

    std::shared_ptr<PlayGIF> player = std::make_shared<PlayGIF>();
    EventCount finished{*player, PlayGIF::FINISHED_GIF};
};

TEST_F(GifPlayer, ALoopKeepsItsOwnTimingUntilTheTimeIsUp) {
    player->startRunning(5000, false, GIFLoopOptions::ORIGINAL_TIME, false);
    // A frame changes at the first tick on or after its time: 100 / 40 = 2.5 gives tick 3, 200 /
    // 40 gives 5 and 300 / 40 = 7.5 gives 8. Tick 25, at 1000 ms, is the wrap back to the first
    // frame.
    EXPECT_THAT(changesIn(28), ElementsAre(3, 5, 8, 10, 13, 15, 18, 20, 23, 25, 28));
    // The 28 ticks already taken count towards 5000 / 40 = 125. The end is announced on the tick
    // after that.
    clock.frames(125 - 28);
    EXPECT_EQ(finished.count, 0);
    clock.frames();
    EXPECT_EQ(finished.count, 1);
    EXPECT_TRUE(clock.idle());
}

TEST_F(GifPlayer, FittedToTheTimeItEndsOnItsLastFrameAndCanPlayAgain) {
    for (int run = 1; run <= 2; ++run) {
        player->startRunning(5000, false, GIFLoopOptions::FIT_TO_TIME, false);
        // Ten frames spread over 5000 ms last 500 each, or 12.5 ticks, hence 13, 25, 38. Nine
        // changes lead to the last frame, and the rest of the 200 ticks must not wrap. The second
        // run gives the same list only if it starts again from the first frame.
        EXPECT_THAT(changesIn(200), ElementsAre(13, 25, 38, 50, 63, 75, 88, 100, 113));
        EXPECT_EQ(frameShownBy(*player), 9);
        EXPECT_EQ(finished.count, run);
    }
}

TEST_F(GifPlayer, AFrameShorterThanATickIsPassedOver) {
    // The fixture has already loaded a file, which is dropped before another is prepared.
    player->cleanUp();
    ASSERT_TRUE(player->prep(GIFtoXML::encode(TestGif::counting({400, 10, 590}).bytes())));
    player->startRunning(1000, false, GIFLoopOptions::FIT_TO_TIME, false);
    // Ten ticks reach 400 ms, where the frame of 10 ms falls due. It is shorter than a tick, so
    // frame 2 is shown instead of frame 1.
    clock.frames(10);
    EXPECT_EQ(frameShownBy(*player), 2);
}

TEST_F(GifPlayer, OneThatKeepsRunningFinishesOnceAndGoesOn) {
    for (const QString option : {GIFLoopOptions::FIT_TO_TIME, GIFLoopOptions::ORIGINAL_TIME}) {
        finished.count = 0;
        player->startRunning(2000, false, option, true);
        clock.frames(200);
        // Fitted to 2000 ms a frame lasts five ticks, so 51 ticks hold at least ten changes; at
        // its own timing there are more.
        EXPECT_GE(changesIn(51).size(), 10);
        EXPECT_EQ(finished.count, 1);
    }
}

TEST_F(GifPlayer, APauseStopsFramesAndClockAndOnlyAForcedResumeRestartsTheFrames) {
    player->startRunning(1000, false, GIFLoopOptions::ORIGINAL_TIME, false);
    clock.advance(200);
    player->pause();
    clock.advance(4000);
    player->resume();
    // The time left stands still while paused: 1000 less the 200 played is 800. A plain resume
    // leaves the frames where they are.
    EXPECT_EQ(player->timeRemaining(), 800);
    EXPECT_THAT(changesIn(10), IsEmpty());
    player->resume(true);
    EXPECT_THAT(changesIn(5), ElementsAre(3, 5));
}

TEST_F(GifPlayer, NeitherResumeNorTickRevivesOneThatIsNotPlaying) {
    // Zero, negative and NaN times end at once or nearly so, and 40 is a single tick long; two
    // clock frames are enough for all four to finish.
    for (const double time : {0.0, -5.0, std::nan(""), 40.0}) {
        finished.count = 0;
        player->startRunning(time, false, GIFLoopOptions::ORIGINAL_TIME, false);
        clock.frames(2);
        player->resume(true);
        player->tick();
        EXPECT_THAT(changesIn(10), IsEmpty()) << time;
        EXPECT_EQ(finished.count, 1) << time;
    }
}

TEST_F(GifPlayer, DescribesItselfAndCentresItsSnapshot) {
    EXPECT_EQ(player->getGIFDescription(), "Animated GIF: 10 frames (120 x 80), 1.0 seconds");
    QImage target(60, 60, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::red);
    // Half of 120 x 80 is 60 x 40, which leaves 10 rows free above and below in a target of 60 x
    // 60. Row 11 is therefore picture, while rows 8 and 51 are transparent, the red having been
    // cleared. With false the snapshot comes out grey.
    EXPECT_EQ(player->getSnapshot(target, true).pixel(0, 11), TestGif::colour(0));
    EXPECT_EQ(target.pixel(30, 8), 0);
    EXPECT_EQ(target.pixel(30, 51), 0);
    EXPECT_TRUE(qIsGray(player->getSnapshot(target, false).pixel(30, 30)));

    // The copy shares its file with the player it was made from: what the copy prepares is what
    // the player then reports. Two frames without a delay give a default timing of 500.
    const auto copy = std::make_shared<PlayGIF>(player.get());
    player->cleanUp();
    ASSERT_TRUE(copy->prep(GIFtoXML::encode(TestGif::counting({0, 0}).bytes())));
    EXPECT_EQ(player->defaultTiming(), 500);
    EXPECT_EQ(player->getGIF()->getFrameCount(), 2);
}

class GifElement : public FolioTest {
protected:
    static Attributes gif(Attributes attributes = {}, const QByteArray& file = secondOfGif({40, 40})) {
        // Attributes passed in win over these defaults, so a test can bring its own drawingXML.
        attributes.insert({{"elementType", "gif"},
                           {"drawingXML", GIFtoXML::encode(file).toString()},
                           {"loopOptions", "Loop"}});
        return attributes;
    }

    PlayGIF& player(int index = 0) const { return *view(index).content<GifContent>()->playGIF(); }

    /// Whether the first element changes frame during that step.
    bool movesIn(const std::function<void()>& step) {
        const int before = frameShownBy(player());
        step();
        return frameShownBy(player()) != before;
    }
};

TEST_F(GifElement, TakesItsOwnLengthAndEndsWithoutTheHand) {
    load({gif({{"targetTime", "-1"}})});
    // A targetTime of -1 is replaced by the GIF's own length, ten times 100 ms.
    EXPECT_EQ(record().targetTime(), 1000);
    const EventCount handDone(view(), DrawImage::END_MANUAL_DRAW);
    const EventCount drawn(view(), DrawImage::FINISHED_DRAWING);
    canvas->run();
    clock.advance(600);
    // The colour read from the stage has no alpha, so the OR adds an opaque one to make the two
    // comparable.
    EXPECT_EQ(qRgb(0, 0, 0) | colourAt({}), TestGif::colour(frameShownBy(player())));
    EXPECT_GT(frameShownBy(player()), 3);
    clock.advance(5000);
    EXPECT_THAT((std::array{handDone.count, drawn.count, finishes.count}), ElementsAre(0, 1, 1));
}

TEST_F(GifElement, OneThatKeepsRunningFollowsThePausesOfLaterElements) {
    load({gif({{"keepRunning", "yes"}}), {}});
    const auto wait = [this] { clock.advance(300); };
    canvas->run();
    // The GIF is paused at two different points of the run and must stop and go on with the canvas
    // both times.
    for (const double time : {500, 3000}) {
        clock.advance(time);
        canvas->pause();
        EXPECT_FALSE(movesIn(wait)) << time;
        canvas->resume();
        EXPECT_TRUE(movesIn(wait)) << time;
    }
    canvas->stopAllRuns();
    EXPECT_FALSE(movesIn(wait));
    // Stopping all runs also puts the GIF back on its first frame.
    EXPECT_EQ(frameShownBy(player()), 0);
}

TEST_F(GifElement, APauseOnTheWayToItDoesNotStartItEarly) {
    load({{}, gif({{"targetTime", "100"}, {"keepRunning", "yes"}})});
    const EventCount drawn(view(1), DrawImage::FINISHED_DRAWING);
    for (int run = 0; run < 2; ++run) {
        canvas->run();
        clock.advance(2500);
        canvas->pause();
        canvas->resume();
        clock.advance(1000);
        // The GIF needs just 100 ms, so had the resume started it, it would have finished within
        // the 1000 above. The second pass repeats this once it has already played.
        EXPECT_EQ(drawn.count, run);
        clock.advance(5000);
    }
}

TEST_F(GifElement, ASteppedRunTicksItAlsoInTheBackground) {
    load({gif({{"keepRunning", "yes"}}), gif({{"targetTime", "0"}}), {}});
    const auto ticks = [this](int count) {
        while (count-- > 0)
            canvas->tick();
    };
    canvas->run({.slowMode = true});
    ticks(70);
    // In a stepped run the passing of time moves nothing; only canvas ticks do, for the GIF left
    // running in the background too.
    EXPECT_FALSE(movesIn([this] { clock.advance(300); }));
    EXPECT_TRUE(movesIn([&] { ticks(7); }));
    ticks(300);
    EXPECT_EQ(finishes.count, 1);
}

TEST_F(GifElement, TruncatedAndGiantOnesAreInvalidAndTheFolioPlaysOn) {
    const auto console = std::make_shared<Console>();
    Debug::attachToConsole(console);
    // The single frame covers one pixel, so the file stays tiny although its stated size is 3.6
    // thousand million pixels.
    const TestGif giant{.size = {60'000, 60'000}, .frames = {{.rect = {0, 0, 1, 1}, .pixels = {1}}}};
    load({gif({}, secondOfGif().chopped(20)), gif({}, giant.bytes()), gif({}, {}), gif()});
    EXPECT_THAT((std::array{view(0).invalid(), view(1).invalid(), view(2).invalid(), view(3).invalid()}),
                ElementsAre(true, true, true, false));
    EXPECT_EQ(console->transcript().text().count("unable to load GIF"), 3);
    canvas->run();
    EXPECT_TRUE(clock.runUntil([&] { return finishes.count == 1; }, 20'000));
}

TEST_F(GifElement, OnlyDataThatIsNotBase64IsAnInvalidFileInTheLogs) {
    const auto console = std::make_shared<Console>();
    Debug::attachToConsole(console);
    // The first file is cut short but still valid base64, so it fails later, on loading. The
    // asterisk in the second is not a base64 character, which adds the message about an invalid
    // file.
    load({gif({}, secondOfGif().chopped(20)), gif({{"drawingXML", R"(<data gif="R0lGOD*="/>)"}})});
    EXPECT_TRUE(view(1).invalid());
    const QString lines = console->transcript().text();
    EXPECT_EQ(lines.count("invalid GIF file: "), 1);
    EXPECT_EQ(lines.count("unable to load GIF"), 2);
    EXPECT_EQ(SupportLog::getLog().count("prep: Invalid GIF file: "), 1);
}

TEST_F(GifElement, ASnapshotBorrowsTheFramesOfAnEqualFile) {
    load({gif(), gif()});
    // This player has lost its own frames, so the colour below comes from the first element, which
    // holds the same file.
    player(1).cleanUp();
    EXPECT_EQ(view(1).getNewSnapshot({}, true).pixel(55, 55), TestGif::colour(0));
}

} // namespace
} // namespace qm
