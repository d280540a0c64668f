/*
 * Plays folios and checks when elements start, what is heard and when the run finishes. A run goes
 * either by the clock or, in slow mode, by ticks of 40 ms, and both must keep the same schedule.
 * An element's start is taken from the moment its view stops being hidden, and sound from the
 * position the speaker reports. Default elements start 3700 ms apart, and after the last drawing
 * come its pause of 1200 ms and a closing 1000 ms.
 */
#include "common/DrawGlobals.h"
#include "drawing/FolioTest.h"
#include "runtime/Device.h"

#include <random>

namespace qm {
namespace {

const Attributes NO_TIME{{"targetTime", "0"}, {"pauseTime", "0"}, {"transitionTime", "0"}};
const Attributes NO_END_ZOOM{{"options", DrawOptions{.zoomAtEnd = false}.getAsXML().toString()}};

QByteArray silence(double seconds) {
    // A sample takes four bytes. The cast cuts the count to whole samples before the
    // multiplication, so the data never ends inside one.
    return {static_cast<qsizetype>(seconds * Sound::PCM_SAMPLE_RATE) * 4, '\0'};
}

class CanvasRun : public FolioTest {
protected:
    struct Timeline {
        std::vector<double> starts;
        double end = 0;
    };

    void loadWithVoice(const std::vector<Attributes>& elements, double seconds) {
        DrawGlobals::cachePath("1.drawing.voiceover").writeFile(silence(seconds));
        load(elements, {{"uniqueID", "1"}, {"voiceOver", "exists"}});
    }

    /// Five seconds of silence.
    std::shared_ptr<SoundEffect> giveSoundEffect(int index = 0) const {
        // The record and the caller share the effect, so a test can steer the very sound that the
        // run plays.
        const auto effect = record(index).soundEffect =
            std::make_shared<SoundEffect>("", false, TrackInfo(), 1, 0, 0);
        effect->sound->loadPCM(silence(5));
        return effect;
    }

    /// -1 while nothing is heard.
    double voicePosition() const { return speaker.heard().empty() ? -1 : speaker.heard().front().position; }

    int shownCount() const {
        return static_cast<int>(
            std::ranges::count(canvas->elementContainer().views(), false, &DrawImage::hidden));
    }

    /// Plays to the end, and checks that the end comes once.
    Timeline play(bool stepped = false) {
        Timeline timeline;
        finishes.count = 0;
        canvas->run({.slowMode = stepped});
        const auto step = [&] { stepped ? canvas->tick() : clock.advance(10); };
        while (finishes.count == 0 && timeline.end < 100'000) {
            step();
            timeline.end += stepped ? 40 : 10;
            // Resizing keeps the times already noted and fills the new places with the present
            // time, so elements that appear in one step share a start.
            timeline.starts.resize(shownCount(), timeline.end);
        }
        // Going on for 500 steps after the finish lets a second finish event show up in the count.
        for (int more = 0; more < 500; ++more)
            step();
        EXPECT_EQ(finishes.count, 1);
        return timeline;
    }

    void expectStarts(const std::vector<double>& starts) {
        // Pointwise also compares the lengths, so an element that never appears fails the check.
        // The tolerance of 90 ms allows for two ticks of 40 ms.
        for (const bool stepped : {false, true})
            EXPECT_THAT(play(stepped).starts, testing::Pointwise(testing::DoubleNear(90), starts)) << stepped;
    }
};

TEST_F(CanvasRun, ElementsStartOnScheduleAndTheRunEndsOnAViewOfAll) {
    load({3, Attributes()});
    const double zoomOfAll = canvas->zoom();
    expectStarts({0, 3700, 7400});
    EXPECT_NEAR(play().end, 7400 + 2000 + 1200 + 1000, 120);
    EXPECT_EQ(canvas->zoom(), zoomOfAll);
    EXPECT_FALSE(canvas->paused());
    EXPECT_FALSE(canvas->hand()->showing());
}

TEST_F(CanvasRun, EveryElementStartsWithItsVoiceThroughLateFramesPausesAndJumps) {
    // The twelve elements take 9 * 3700 + 3200 + 3350 + 6700 = 46,550 ms, so the voice of 60
    // seconds outlasts the run.
    std::vector<Attributes> elements(12);
    elements[3] = {{"transitionTime", "0"}};
    elements[5] = {{"transitionTime", "150"}, {"drawingXML", barPicture(2000)}};
    elements[8] = {{"targetTime", "5000"}, {"drawingXML", barPicture(5)}};
    loadWithVoice(elements, 60);

    // A fixed seed gives the same sequence of jumps, pauses and stalls each time, so a failure can
    // be repeated.
    std::mt19937 random(1);
    int starts = 0;
    canvas->run();
    for (int turn = 0; turn < 30'000; ++turn) {
        switch (random() % 600) {
        case 0: canvas->gotoNextPreviewPlayElement(true); break;
        case 1: canvas->gotoPrevious(true); break;
        case 2:
        case 3:
            canvas->pause();
            clock.advance(static_cast<double>(random() % 3000));
            canvas->resume();
            break;
        default: break;
        }
        // A finished run is started again, so that the turns left over still test something.
        if (std::exchange(finishes.count, 0) > 0)
            canvas->run();

        const int before = shownCount();
        clock.stall(static_cast<double>(random() % 60));
        clock.advance(0);
        // Jumps reveal elements whole and without the hand, so a showing hand picks out real
        // starts. Views appear in order, which makes the count before the step the index of the
        // new one.
        if (shownCount() > before && canvas->hand()->showing()) {
            ++starts;
            ASSERT_NEAR(voicePosition(), view(before).startTime(), 100) << "element " << before;
        }
    }
    // Without this the test would pass even if the condition above were never met.
    EXPECT_GT(starts, 100);
}

TEST_F(CanvasRun, APauseHoldsVoicePenAndCameraEvenWhenPressedTwice) {
    loadWithVoice({2, Attributes()}, 10);
    // The first pause falls into the drawing of element 0; the second falls between 3200 and 3700,
    // while the camera moves to element 1.
    for (const double pauseAt : {1000, 3400}) {
        canvas->run();
        clock.advance(pauseAt);
        canvas->pause();
        const QImage frame = stage->snapshot();
        clock.advance(3000);
        // A second pause must not overwrite the held position, or the voice would resume at the
        // wrong place.
        canvas->pause();
        EXPECT_EQ(voicePosition(), -1);
        EXPECT_EQ(stage->snapshot(), frame);
        canvas->resume();
        EXPECT_NEAR(voicePosition(), pauseAt, 10);
        ASSERT_TRUE(clock.runUntil([this] { return !view(1).hidden(); }));
        EXPECT_NEAR(voicePosition(), 3700, 40);
    }
}

TEST_F(CanvasRun, NextShowsTheElementWholeAndPreviousPassesOverShortOnes) {
    loadWithVoice({{}, {}, {{"targetTime", "400"}, {"pauseTime", "0"}, {"transitionTime", "0"}}, {}}, 20);
    canvas->run({.runFrom = canvas->getDrawImageAtIndex(2)});
    canvas->pause();
    canvas->gotoNextPreviewPlayElement(true);
    // The starts are 0, 3700, 7400 and 7800, as the third element lasts 400 ms. Next goes to the
    // fourth, and leaves the pause as well.
    EXPECT_EQ(voicePosition(), 7800);
    clock.advance(30);
    EXPECT_EQ(shownCount(), 4);
    EXPECT_FALSE(DrawGlobals::isCanvasPaused);

    canvas->gotoPrevious(true);
    // Going back skips the short third element and stands at the start of the second, so the first
    // alone is visible.
    EXPECT_EQ(shownCount(), 1);
    EXPECT_EQ(voicePosition(), 3700);
    canvas->gotoPrevious(true);
    canvas->gotoPrevious(true);
    EXPECT_EQ(shownCount(), 0);
    EXPECT_EQ(voicePosition(), 0);
}

TEST_F(CanvasRun, BrokenElementsShowNothingAndKeepTheirTime) {
    // Made before the load, since the event is sent while the elements are being read.
    const EventCount forced(*canvas, DrawCanvas::FORCED_PROPERTY_CHANGE);
    load({{{"drawingXML", "<svg"}},
          {{"drawingXML", "null"}},
          {{"elementType", "chart"}},
          {{"drawingXML", "<data/>"}},
          {{"targetTime", "soon"}, {"rotation", "left"}, {"currentPosX", "Infinity"}},
          {{"targetTime", "-9"}},
          {{"drawStyle", "draw_style_wipe"}}});
    EXPECT_EQ(forced.count, 1);
    EXPECT_TRUE(logged("draw_style_wipe"));
    // Elements with an unusable picture keep their 2000 ms of drawing. An unreadable or negative
    // targetTime counts as 0, leaving 1200 + 500 = 1700 between the fifth start and the sixth, and
    // again before the seventh.
    expectStarts({0, 3700, 7400, 11'100, 14'800, 16'500, 18'200});
    EXPECT_NEAR(play().end, 18'200 + 2000 + 1200 + 1000, 120);
    EXPECT_EQ(view(6).trueWidth(), 0);
}

TEST_F(CanvasRun, ZeroTimeElementsAppearAtOnceWhereverTheyStand) {
    load({NO_TIME, {}, NO_TIME, NO_TIME, {}, NO_TIME, NO_TIME});
    // Elements without time share the start of the next one that has some: the third, fourth and
    // fifth all begin at 3700, when the second is over.
    expectStarts({0, 0, 3700, 3700, 3700, 7400, 7400});
    load({NO_TIME}, NO_END_ZOOM);
    expectStarts({0});
}

TEST_F(CanvasRun, NeitherEmptyBoundsNorAResizeStrandsTheRun) {
    // With nothing drawn there are no bounds for the closing view to fit, and the run must still
    // come to its end.
    load({{{"drawingXML", "<svg/>"}}});
    expectStarts({0});

    load({2, Attributes()});
    finishes.count = 0;
    canvas->run();
    // Ten seconds of changing width every 100 ms cover the whole run of 3700 + 2000 + 1200 + 1000
    // = 7900 ms, its camera moves included.
    for (int step = 0; step < 100; ++step) {
        clock.advance(100);
        canvas->setWidth(700 + step % 2 * 50);
    }
    EXPECT_EQ(finishes.count, 1);
}

TEST_F(CanvasRun, WithoutTheEndZoomOnlyAPauseDelaysTheFinish) {
    load({{{"pauseTime", "0"}}}, NO_END_ZOOM);
    // Without a pause the finish comes as the drawing ends. The default pause brings its own 1200
    // ms and a further 1000, hence 4200 below.
    EXPECT_NEAR(play().end, 2000, 80);
    load({{}}, NO_END_ZOOM);
    EXPECT_NEAR(play().end, 4200, 100);
}

TEST_F(CanvasRun, TheFinishWaitsForTheVoiceOfALongLastElement) {
    loadWithVoice({{{"targetTime", "50000"}}}, 52);
    EXPECT_NEAR(play().end, 50'000, 60);
    EXPECT_EQ(voicePosition(), -1);
}

TEST_F(CanvasRun, ASteppedRunFollowsItsTicksAloneAndIsSilent) {
    loadWithVoice({{{"drawingXML", barPicture(1000)}}}, 5);
    // Time on the clock does not move this run. Drawing for 2000 ms would take 50 ticks of 40 ms;
    // the first one counts double, which leaves 49.
    canvas->run({.slowMode = true});
    clock.advance(1000);
    EXPECT_EQ(shownCount(), 0);
    EXPECT_EQ(voicePosition(), -1);
    // The first tick counts twice for the drawing; then 30 ticks of pause and 25 of the closing move.
    EXPECT_EQ(play(true).end, (49 + 55) * 40);
}

TEST_F(CanvasRun, ARunWithoutSoundStaysSilentThroughJumps) {
    loadWithVoice({2, Attributes()}, 10);
    canvas->run({.withSound = false});
    canvas->gotoNextPreviewPlayElement(true);
    canvas->pause();
    canvas->resume();
    EXPECT_EQ(voicePosition(), -1);
    EXPECT_THROW(canvas->run({.noDrawMode = true}), std::invalid_argument);
}

TEST_F(CanvasRun, AnElementsSoundEffectFollowsTheControls) {
    load({3, Attributes()});
    const auto effect = giveSoundEffect(1);
    canvas->run();
    clock.advance(3600);
    EXPECT_EQ(voicePosition(), -1);
    clock.advance(600);
    canvas->pause();
    EXPECT_EQ(voicePosition(), -1);
    canvas->resume();
    EXPECT_NEAR(voicePosition(), 500, 40);
    canvas->gotoNextPreviewPlayElement(true);
    // The third element starts at 7400 and the effect began at 3700, so the jump moves the effect
    // on by the difference.
    EXPECT_EQ(voicePosition(), 3700);
    canvas->gotoPrevious(true);
    EXPECT_EQ(voicePosition(), -1);
}

TEST_F(CanvasRun, SkippingAheadPausesEachSoundEffectBeforeStoppingThoseItHasOutrun) {
    load({3, Attributes()});
    const auto effect = giveSoundEffect();
    canvas->run();
    clock.advance(100);
    canvas->gotoNextPreviewPlayElement(true);
    EXPECT_EQ(voicePosition(), 3700);
    clock.advance(100);
    canvas->gotoNextPreviewPlayElement(true);
    // The third element starts at 7400, past the end of the five-second effect, so the jump stops
    // it.
    EXPECT_EQ(voicePosition(), -1);
    effect->resume();
    // The effect had played to about 3800 before the second jump. It resumes there because it was
    // paused, and its position kept, before being stopped.
    EXPECT_NEAR(voicePosition(), 3800, 40);
}

TEST_F(CanvasRun, OnlyAnElementThatIsDrawnOrMovesInStartsItsSoundEffect) {
    for (const auto& [style, heard] : {std::pair<QString, bool>{"draw_style_normal", true},
                                       {"draw_style_movein", true},
                                       {"draw_style_fade", false}}) {
        load({{{"drawStyle", style}}});
        const auto effect = giveSoundEffect();
        canvas->run();
        clock.advance(100);
        EXPECT_EQ(voicePosition() >= 0, heard) << style.toStdString();
        // Silences the effect so that it is not heard in the next round, where a fade must be
        // silent.
        effect->stop(true);
    }
}

TEST_F(CanvasRun, ClearingEndsTheRunAndLetsTheScreenSleep) {
    loadWithVoice({2, Attributes()}, 10);
    canvas->run();
    EXPECT_EQ(Device::idleMode(), Device::IdleMode::KeepAwake);
    clock.advance(3400);
    canvas->clear();
    // At 3400 ms the camera is on its way to the second element, so clearing has to end a move as
    // well as the voice.
    EXPECT_EQ(voicePosition(), -1);
    EXPECT_EQ(Device::idleMode(), Device::IdleMode::Normal);
    EXPECT_TRUE(clock.idle());
}

} // namespace
} // namespace qm
