/*
 * Steps an element from outside the canvas to its place and checks its path, the hand that goes
 * with it, and what remains when the move ends, is cancelled or loses its canvas. The first
 * fixture takes one element out of its canvas and ticks the mover by hand, so a test can read the
 * position after each step. Tests change the element's own properties between moves, and the next
 * moveIn takes them up. The last two tests play whole folios through the canvas and a test clock,
 * where pausing and skipping take part.
 */
#include "drawing/MoveElementIn.h"

#include "drawing/FolioTest.h"
#include "runtime/formats/Images.h"

namespace qm {
namespace {

using testing::ElementsAre;

constexpr QPointF PLACE(400, 200);

class MoveIn : public FolioTest {
protected:
    /// An element with nothing between it and the stage.
    MoveIn() {
        load({{}});
        element = canvas->getDrawImageAtIndex(0);
        stage->addChild(element);
        element->setPosition(PLACE);
        hand->setHand(CustomHand::builtInHands().front());
    }

    /// Start points then come out in whole canvas units.
    void start(double time = 1000, bool showHand = true) {
        // In slowMode these tests drive the move by calling tick themselves; the clock is not
        // advanced.
        mover->moveIn(element, {.targetTime = time,
                                .slowMode = true,
                                .showHand = showHand,
                                .handScale = 1024.0 / 750,
                                .handLayer = handLayer,
                                .hand = hand});
    }

    /// The element's position after each step.
    std::vector<QPointF> path(double time = 1000) {
        start(time);
        std::vector<QPointF> positions;
        // The count is cleared after start, so only the end of this move stops the loop. Positions
        // are pushed after the tick: the first entry is already one step on, and the last is the
        // one at which ALL_DONE came. The limit of 1000 stops a move that does not end.
        for (done.count = 0; done.count == 0 && positions.size() < 1000;
             positions.push_back(element->position()))
            mover->tick(25);
        return positions;
    }

    ElementProperties& settings() const { return *element->properties(); }

    DrawImagePtr element;
    // Member initialisers run in this order and before the constructor body, so the layer is on
    // the stage before the hand is added to it and before the element arrives.
    SpritePtr handLayer = stage->add();
    HandPtr hand = handLayer->add<Hand>();
    std::shared_ptr<MoveElementIn> mover = std::make_shared<MoveElementIn>();
    EventCount done{*mover, MoveElementIn::ALL_DONE};
};

TEST_F(MoveIn, EachDirectionHasItsStartAndTheHandItsTurn) {
    struct Case {
        int compass;
        QPointF start;
        double rotation;
    };
    // The position is the element's centre, so at minus half its width it lies just outside the
    // canvas of 1024, and right and bottom mirror that.
    const double left = -element->width() / 2, right = 1024 - left;
    const double top = -element->height() / 2, bottom = 1024 - top;
    // The last two rows hold numbers outside the compass, which enter from the south-east.
    for (const Case& each : std::vector<Case>{{Compass::NORTH_WEST, {left, top}, 169},
                                              {Compass::NORTH, {400, top}, 180},
                                              {Compass::NORTH_EAST, {right, top}, -169},
                                              {Compass::EAST, {1536, 200}, -90},
                                              {Compass::SOUTH_EAST, {right, bottom}, -11},
                                              {Compass::SOUTH, {400, bottom}, 0},
                                              {Compass::SOUTH_WEST, {left, bottom}, 11},
                                              {Compass::WEST, {left, 200}, 90},
                                              {8, {right, bottom}, -11},
                                              {-1, {right, bottom}, -11}}) {
        settings().movinCompass = each.compass;
        start();
        EXPECT_EQ(element->position(), each.start) << each.compass;
        EXPECT_EQ(mover->moveHand()->rotation(), each.rotation) << each.compass;
    }
    // The compass is still -1 from the last row, which turned the hand by -11, so 0 can only come
    // from this setting.
    settings().movinAllowRotate = false;
    start();
    EXPECT_EQ(mover->moveHand()->rotation(), 0);
}

TEST_F(MoveIn, TakesAStepForEachFrameOfItsTimeAndEndsExactlyInPlace) {
    // A time of 1000 in 25 steps makes 40 a step, and 1500 / 40 = 37.5 rounds up to 38. A time of
    // zero or NaN still takes one step, which lands in place.
    for (const auto& [time, steps] : {std::pair{0.0, 1}, {1000, 25}, {1500, 38}, {std::nan(""), 1}}) {
        const auto positions = path(time);
        EXPECT_EQ(positions.size(), steps);
        EXPECT_EQ(positions.back(), PLACE);
        // A tick after the end must neither announce it again nor bring the hand back.
        mover->tick(25);
        EXPECT_EQ(done.count, 1);
        EXPECT_EQ(MoveElementIn::HAND_FLAT->parent(), nullptr);
    }
}

TEST_F(MoveIn, OnlyTheSecondFlowGoesTooFarAndAnUnknownOneIsSmooth) {
    settings().movinCompass = Compass::SOUTH;
    const auto smooth = path();
    // Each step leaves 0.8 of the way still to go, so five steps after the first entry 0.8^5, or
    // about 0.33, of it remains.
    EXPECT_NEAR(smooth[5].y(), 200 + (smooth[0].y() - 200) * std::pow(0.8, 5), 1e-9);
    for (const int flow : {0, 1, 2, 3, -1}) {
        settings().movinFlow = flow;
        const auto positions = path();
        // Entering from the south, y falls towards 200, so a smaller y means the element went past
        // its place.
        EXPECT_EQ(std::ranges::any_of(positions, [](QPointF at) { return at.y() < PLACE.y(); }), flow == 1)
            << flow;
        EXPECT_EQ(positions == smooth, flow != 1 && flow != 2) << flow;
    }
}

TEST_F(MoveIn, TheArcsOfACornerEntryBowToOppositeSides) {
    std::vector<int> sides;
    for (const int arc : {ArcEnum::DOWN, ArcEnum::STRAIGHT, ArcEnum::UP}) {
        settings().movinArc = arc;
        const auto positions = path();
        const QPointF gone = positions[2] - positions[0];
        const QPointF way = PLACE - positions[0];
        // The share of the way covered in x less the share covered in y, two steps on. A straight
        // path covers both alike and gives 0; 0.40 in x against 0.30 in y would give 0.10 and
        // count as side 1. The division needs an entry from a corner, where neither part of the
        // way is zero.
        const double lead = gone.x() / way.x() - gone.y() / way.y();
        sides.push_back(static_cast<int>(lead > 0.05) - static_cast<int>(lead < -0.05));
    }
    EXPECT_THAT(sides, ElementsAre(1, 0, -1));
}

TEST_F(MoveIn, TheHandRidesOnTheElementWhereverItsLayerLies) {
    // The hand must be converted into its layer's coordinates: 400, 200 on the stage is 185, 40 in
    // a layer at 30, 120 with scale 2.
    handLayer->setPosition(30, 120);
    handLayer->setScale(2);
    for (const bool showHand : {true, false}) {
        start(1000, showHand);
        EXPECT_FALSE(mover->moveHand()->visible());
        mover->tick(25);
        mover->tick(25);
        EXPECT_EQ(mover->moveHand()->visible(), showHand);
        EXPECT_EQ(mover->moveHand()->localToGlobal({}), element->position());
    }
    // Cancelling records the final place, yet ALL_DONE stays silent.
    mover->cancel();
    EXPECT_EQ(settings().currentPos, PLACE);
    EXPECT_EQ(done.count, 0);
}

TEST_F(MoveIn, AnImageHandPushesWithItsOwnClipAndGetsItBackAtItsOwnSize) {
    const auto photo = std::make_shared<CustomHand>();
    photo->handImage1 = Images::encodePng(*Images::create(8, 8, 0xFF0000FF));
    hand->setHand(photo);
    start();
    EXPECT_EQ(mover->moveHand(), photo->handAsset);
    EXPECT_EQ(photo->handAsset->parent(), handLayer.get());
    mover->cancel();
    // The mover changes the clip's transform during the push, so it must be reset before the clip
    // goes back to its owner.
    EXPECT_EQ(photo->handAsset->transform(), QTransform());
}

using MoveInElement = FolioTest;

TEST_F(MoveInElement, HoldsStillDuringAPauseAndIsPutInPlaceByNext) {
    load({{{"drawStyle", "draw_style_movein"}}, {{"drawStyle", "draw_style_movein"}}});
    canvas->run();
    clock.advance(300);
    canvas->pause();
    const QPointF held = view().position();
    // The place is 0, 0, so this makes sure the element is caught in mid move.
    EXPECT_NE(held, QPointF());
    clock.advance(5000);
    EXPECT_EQ(view().position(), held);
    canvas->resume();
    clock.frames();
    EXPECT_LT(view().x(), held.x());

    canvas->gotoNextPreviewPlayElement(true);
    EXPECT_EQ(record().currentPos, QPointF());
    // Counting starts after the skip, so the single event belongs to the second element's own
    // move.
    const EventCount drawn(view(1), DrawImage::FINISHED_DRAWING);
    ASSERT_TRUE(clock.runUntil([&] { return finishes.count == 1; }, 10'000));
    EXPECT_EQ(drawn.count, 1);
    EXPECT_EQ(colourAt({}, 1), 0xFF0000);
}

TEST_F(MoveInElement, ACanvasDroppedInMidMoveLeavesNothingRunning) {
    load({{{"drawStyle", "draw_style_movein"}}});
    canvas->run();
    clock.advance(300);
    ASSERT_NE(MoveElementIn::HAND_FLAT->stage(), nullptr);
    // The exchange clears the fixture's pointer first, so the fixture no longer keeps the canvas
    // alive once this statement ends.
    std::exchange(canvas, nullptr)->removeFromParent();
    clock.advance(100);
    EXPECT_EQ(MoveElementIn::HAND_FLAT->parent(), nullptr);
    EXPECT_TRUE(clock.idle());
}

} // namespace
} // namespace qm
