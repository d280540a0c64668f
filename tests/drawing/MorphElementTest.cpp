/*
 * Checks the morph from one element's drawing to another's, first as plain stroke lists and then
 * on a canvas. MorphStrokes brings two lists to the same shape, so that actualMorph(step, steps)
 * can blend them number by number. MorphElement plays that blend as a temporary drawing above the
 * elements, hides the source on the way and shows the target at the end. It runs by the clock, by
 * tick(), or on copies in a preview container.
 */
#include "drawing/MorphElement.h"

#include "drawing/FolioTest.h"
#include "drawing/view/MorphEntrance.h"

namespace qm {
namespace {

using testing::ElementsAre;

TidyCommand listOf(std::vector<int> commands, std::vector<double> data, double scale = 1) {
    TidyCommand list(std::move(commands), std::move(data));
    // One width for each command: a list with fewer is refused.
    list.line_width.assign(list.commands.size(), 2);
    list.theScale = scale;
    return list;
}

// Each line or curve becomes a move and a curve of its own, so pieces can travel apart. A line
// turns into a curve whose control point is its end, as in 2, 2, 2, 2. The source has two pieces
// against three, so its first is repeated.
TEST(MorphStrokes, TheShorterListIsPaddedWithItsFirstCurveAndBothBecomePairs) {
    const MorphStrokes strokes = *MorphStrokes::create(
        listOf({1, 2, 2}, {1, 1, 2, 2, 3, 3}),
        listOf({1, 3, 3, 3}, {10, 10, 20, 20, 30, 30, 40, 40, 50, 50, 60, 60, 70, 70}, 3));
    EXPECT_THAT(strokes.actualMorph(0, 2).commands, ElementsAre(1, 3, 1, 3, 1, 3));
    EXPECT_THAT(strokes.actualMorph(0, 2).data,
                ElementsAre(1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 1, 1, 2, 2, 2, 2));
    EXPECT_THAT(strokes.actualMorph(2, 2).data,
                ElementsAre(10, 10, 20, 20, 30, 30, 30, 30, 40, 40, 50, 50, 50, 50, 60, 60, 70, 70));
    // Halfway between the padded 2 and 70 is 36, and between the scales 1 and 3 is 2.
    EXPECT_EQ(strokes.actualMorph(1, 2).data.back(), 36);
    EXPECT_EQ(strokes.actualMorph(1, 2).theScale, 2);
}

TEST(MorphStrokes, AValueThatTheTargetLacksStaysAsInTheSource) {
    const MorphStrokes strokes =
        *MorphStrokes::create(listOf({1, 3}, {0, 0, 1, 1, 2, 2}), listOf({1, 1}, {10, 10, 20, 20}));
    // The target has only four numbers, so the last pair keeps the source's 2, 2.
    EXPECT_THAT(strokes.actualMorph(1, 1).data, ElementsAre(10, 10, 20, 20, 2, 2));
}

TEST(MorphStrokes, AListThatLacksCoordinatesOrWidthsGivesNoMorph) {
    const TidyCommand whole = listOf({1, 3}, {0, 0, 1, 1, 2, 2});
    TidyCommand withoutWidth = whole;
    withoutWidth.line_width.pop_back();
    // A curve needs two points and a line one: the lists are short of one number, of one number,
    // of all, and of one width. Each is tried on both sides, since either could cause a read past
    // its end.
    const std::vector<TidyCommand> broken{listOf({1, 3}, {0, 0, 1, 1, 2}), listOf({1, 2}, {0, 0, 1}),
                                          listOf({1}, {}), withoutWidth};
    for (const TidyCommand& list : broken) {
        EXPECT_FALSE(MorphStrokes::create(list, whole));
        EXPECT_FALSE(MorphStrokes::create(whole, list));
        EXPECT_FALSE(MorphStrokes::makeAllCommandsCurves(list));
    }
    EXPECT_TRUE(SupportLog::getLog().contains("morph: a stroke list lacks coordinates or line widths"));
}

class Morph : public FolioTest {
protected:
    /// From the bar at x = 0 to a hidden one at x = 300.
    void prepare(const Attributes& source = {}, const Attributes& target = {}, bool onCanvas = true) {
        // The target is hidden first, as the morph is what reveals it.
        load({source, target});
        view(1).hideOriginal();
        morph =
            std::make_shared<MorphElement>(shareOf(&view(0)), shareOf(&view(1)), onCanvas ? canvas : nullptr);
        done.emplace(*morph, MorphElement::ALL_DONE);
    }

    Sprite& layer() const { return canvas->elementContainer(); }
    // The morph's drawing is added last, so it is the topmost child. Its bounds are taken in the
    // holder, with position, scale and rotation applied.
    QRectF drawingIn(const Sprite& holder) const { return holder.children().back()->boundsIn(holder); }

    std::shared_ptr<MorphElement> morph;
    std::optional<EventCount> done;
};

TEST_F(Morph, TheDrawingTravelsScalesAndTurnsAndGivesWayToTheTarget) {
    prepare({}, {{"scalesX", "3"}, {"rotation", "180"}});
    morph->morph({.targetTime = 800});
    clock.frames();
    EXPECT_TRUE(view(0).visible());
    clock.frames(9);
    EXPECT_FALSE(view(0).visible());
    // 10 frames are 400 of 800 ms. The bar of 100 by 50 is then scaled to 2 in x and turned by 90
    // degrees, so its 200 stand upright.
    const QRectF halfway = drawingIn(layer());
    EXPECT_NEAR(halfway.center().x(), 150, 1e-6);
    EXPECT_NEAR(halfway.width(), 50, 1e-6);
    EXPECT_NEAR(halfway.height(), 200, 1e-6);

    clock.frames(9);
    EXPECT_TRUE(view(1).hidden());
    clock.frames(50);
    EXPECT_EQ(done->count, 1);
    EXPECT_FALSE(view(1).hidden());
    EXPECT_EQ(layer().numChildren(), 2);
}

TEST_F(Morph, AMirroredSourceTurnsOverThroughZeroAndMayStay) {
    prepare({{"flipHoriz", "yes"}}, {{"morphFromID", "1"}, {"morphRemoveOld", "no"}});
    morph->morph({.targetTime = 800});
    clock.frames(10);
    // The horizontal scale goes from -1 to 1 and passes 0 at half time.
    EXPECT_EQ(drawingIn(layer()).width(), 0);
    clock.frames(10);
    EXPECT_TRUE(view(0).visible());
}

TEST_F(Morph, APauseHoldsItAndACancelLeavesTheTargetHidden) {
    prepare();
    morph->morph({.targetTime = 800});
    clock.frames(5);
    canvas->setPaused(true);
    clock.frames(50);
    canvas->setPaused(false);
    clock.frames(5);
    // Only the 5 frames before the pause and the 5 after it count, which is half of the 20.
    EXPECT_NEAR(drawingIn(layer()).center().x(), 150, 1e-6);

    morph->cancel();
    clock.frames(50);
    EXPECT_EQ(layer().numChildren(), 2);
    EXPECT_TRUE(view(1).hidden());
    EXPECT_EQ(done->count, 0);
}

TEST_F(Morph, SteppedItTakesATickForEachFrameOfItsTime) {
    prepare();
    // A started frame counts as a whole one: 50 / 40 gives 2 and 1500 / 40 gives 38. No usable
    // time still takes one tick.
    for (const auto& [time, steps] : {std::pair{0.0, 1}, {50, 2}, {1500, 38}, {std::nan(""), 1}}) {
        morph->morph({.targetTime = time, .slowMode = true});
        clock.frames(50);
        int ticks = 0;
        for (done->count = 0; done->count == 0 && ticks < 100; ++ticks)
            morph->tick(25);
        EXPECT_EQ(ticks, steps) << time;
    }
}

TEST_F(Morph, WithoutBothStrokeListsItShowsItsTargetAndEnds) {
    for (const bool preview : {false, true}) {
        prepare({{"drawingXML", "null"}}, {}, !preview);
        // The minute must not be waited out: without strokes there is nothing to blend, and the
        // end comes within 10 frames.
        morph->morph({.targetTime = 60'000, .previewContainer = preview ? stage->add() : nullptr});
        clock.frames(10);
        EXPECT_EQ(done->count, 1) << preview;
        EXPECT_FALSE(view(1).hidden()) << preview;
    }
}

TEST_F(Morph, APreviewWorksOnCopiesAndCanBeRepeated) {
    prepare({}, {}, false);
    const SpritePtr preview = stage->add();
    for (int run = 1; run <= 2; ++run) {
        morph->morph({.targetTime = 1000, .previewContainer = preview});
        // The copies have to be prepared before the drawing appears, so the frames are counted
        // from that moment.
        ASSERT_TRUE(clock.runUntil([&] { return preview->numChildren() == 1; }, 1000));
        clock.frames(10);
        // The same place in both runs shows that the second starts afresh and not where the first
        // ended.
        EXPECT_NEAR(drawingIn(*preview).center().x(), 310, 1e-6);
        clock.frames(15);
        EXPECT_EQ(done->count, run);
    }
    EXPECT_EQ(preview->numChildren(), 0);
    EXPECT_TRUE(view(0).visible());
    EXPECT_FALSE(view(1).hidden());
    EXPECT_EQ(record(0).currentPos, QPointF(0, 0));
    EXPECT_EQ(record(1).currentPos, QPointF(300, 0));
}

TEST_F(Morph, AViewHasItsMorphReadyButDrawsItselfAsANormalPicture) {
    load({{},
          {{"elementID", "7"}},
          {{"drawStyle", "draw_style_morph"}, {"morphFromID", "7"}, {"morphRemoveOld", "yes"}}});
    const EventCount drawn(view(2), DrawImage::END_MANUAL_DRAW);
    view(2).entrance<MorphEntrance>()->start();
    clock.frames(25);
    // The morph runs from the second element at 300 to the third at 600, and 25 frames are half of
    // its 2000 ms.
    EXPECT_NEAR(drawingIn(layer()).center().x(), 450, 1e-6);

    canvas->run();
    // Running the folio drops the morph under way: its drawing is gone and, as checked below, it
    // reports no end. The third element is then drawn as a normal picture, so the second stays
    // visible in spite of morphRemoveOld.
    EXPECT_EQ(layer().numChildren(), 3);
    ASSERT_TRUE(clock.runUntil([&] { return view(2).mask() != nullptr; }, 10'000));
    EXPECT_EQ(record(2).drawStyle, ElementProperties::DRAW_STYLE_NORMAL);
    EXPECT_TRUE(view(1).visible());
    EXPECT_EQ(drawn.count, 0);
}

} // namespace
} // namespace qm
