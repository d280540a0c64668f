/*
 * Checks how sprites measure, transform, join and leave the stage, receive presses and ask for
 * repaints. The tests build small trees with `box`, drive them through the pointer calls of
 * `stage`, and move time on with `clock`. Listeners last as long as the subscriptions that the
 * tests hold.
 */
#include "runtime/Turn.h"
#include "runtime/time/Clock.h"
#include "support/DisplayTest.h"

namespace qm {
namespace {

using testing::ElementsAre;
using DisplayTree = DisplayTest;

TEST_F(DisplayTree, BoundsHoldLineWidthsCurvesAndHiddenChildrenButNoMasks) {
    Sprite sprite;
    EXPECT_EQ(sprite.bounds(), QRectF());
    sprite.graphics().lineStyle({.width = 10});
    sprite.graphics().curveTo(50, 100, 100, 0);
    // The curve peaks at half the height of its control point, 50, and the line adds 5 on each
    // side: 100 by 50 becomes 110 by 60.
    EXPECT_EQ(sprite.bounds(), QRectF(-5, -5, 110, 60));

    const auto hidden = box(sprite, {100, 100, 20, 20});
    hidden->setVisible(false);
    hidden->setMask(box(sprite, {500, 500, 10, 10}));
    // The hidden box reaches to 120, so the bounds run from -5 to 120. The mask at 500 is a child
    // too but adds nothing.
    EXPECT_EQ(sprite.bounds(), QRectF(-5, -5, 125, 125));
    hidden->setX(200);
    // The box now ends at 220, which makes 225 from -5.
    EXPECT_EQ(sprite.width(), 225);
}

TEST_F(DisplayTree, SizeSettersScaleAndCoordinatesMapOffTheStage) {
    Sprite root;
    root.setPosition(10, 20);
    const auto child = box(root, {5, 5, 20, 10});
    child->setWidth(60);
    child->setHeight(20);
    EXPECT_EQ(QPointF(child->scaleX(), child->scaleY()), QPointF(3, 2));
    child->setRotation(450);
    EXPECT_EQ(child->rotation(), 90);
    EXPECT_EQ(child->boundsIn(root), QRectF(-15, 5, 20, 60));
    // The point 1, 0 is scaled to 3, 0, turned to 0, 3, moved by the child's 5, 5 and then by the
    // root's 10, 20.
    EXPECT_EQ(child->localToGlobal({1, 0}), QPointF(15, 28));
    EXPECT_EQ(child->globalToLocal({15, 28}), QPointF(1, 0));

    const auto empty = root.add();
    empty->setWidth(100);
    // No scale can give width to an empty sprite, so the scale is left alone instead of dividing
    // by zero.
    EXPECT_EQ(empty->scaleX(), 1);
}

TEST_F(DisplayTree, AMatrixSurvivesBeingTakenApart) {
    // A skewed matrix, a mirrored one and one that swaps the axes. The first takes 3, 4 to 15, 23.
    for (const QTransform& matrix :
         {QTransform(2, 1, 0.5, 3, 7, 8), QTransform(-2, 0, 0, 3, 0, 0), QTransform(0, 1, 1, 0, 0, 0)}) {
        Sprite sprite;
        sprite.setTransform(matrix);
        // Writing the scale back to itself must not lose the skew or the mirroring.
        sprite.setScale(sprite.scaleX(), sprite.scaleY());
        EXPECT_LT((sprite.localToGlobal({3, 4}) - matrix.map(QPointF(3, 4))).manhattanLength(), 1e-9);
    }
}

TEST_F(DisplayTree, EachViewHearsOnceOfJoiningAndLeavingTheStage) {
    std::vector<std::string> heard;
    Subscriptions listening;
    const auto watched = [&](const std::string& name) {
        const auto sprite = std::make_shared<Sprite>();
        listening += sprite->on(Sprite::ADDED_TO_STAGE, [&, name] { heard.push_back('+' + name); });
        // The view must still have its stage when it hears of leaving. It is captured as a plain
        // pointer, since a shared one would make the sprite's own listener keep it alive.
        listening += sprite->on(Sprite::REMOVED_FROM_STAGE, [&, name, view = sprite.get()] {
            heard.push_back((view->stage() ? "-" : "too late ") + name);
        });
        return sprite;
    };
    const auto parent = watched("parent");
    parent->addChild(watched("child"));
    // The tree changes while it is being told: a child is added during joining, and the parent is
    // removed again during leaving. Neither may make a view hear twice or miss its event.
    listening += parent->on(Sprite::ADDED_TO_STAGE, [&] { parent->addChild(watched("late")); });
    listening += parent->on(Sprite::REMOVED_FROM_STAGE, [&] { parent->removeFromParent(); });

    stage->addChild(parent);
    stage->removeChild(*parent);
    // "late" comes before "child" because it is added while the parent's own listener is still
    // running.
    EXPECT_THAT(heard, ElementsAre("+parent", "+late", "+child", "-parent", "-child", "-late"));
    EXPECT_EQ(parent->childAt(0)->stage(), nullptr);
}

TEST_F(DisplayTree, AViewThatRemovesItselfLivesToTheEndOfTheTurnAndTakesItsTimerAlong) {
    struct View : Sprite {
        Subscription timer = Clock::setTimeout(100, [] { ADD_FAILURE() << "outlived its view"; });
        // The handler goes on using the view after removing it, although the stage held the last
        // lasting reference, so the view has to live until the turn ends.
        Subscription onPress = on(PRESS, [this] {
            removeFromParent();
            setName("still here");
        });
    };
    const std::weak_ptr view = stage->add<View>();
    box(*view.lock(), {0, 0, 50, 50});
    stage->tap({10, 10});
    EXPECT_TRUE(view.expired());
    // Goes past the 100 ms of the timer, which must have been cancelled with the view.
    clock.advance(200);
}

TEST_F(DisplayTree, PressesGoToTheTopmostShapeAndBubble) {
    const auto below = box(*stage, {0, 0, 100, 100});
    const auto above = stage->add();
    // A fill with no opacity still catches presses.
    above->graphics().beginFill(0, 0);
    above->graphics().drawCircle(50, 50, 50);
    const DisplayObject* target = nullptr;
    const Subscription onPress =
        stage->on(Sprite::PRESS, [&](const PointerEvent& event) { target = event.target; });
    const auto pressed = [&](QPointF position) {
        stage->tap(position);
        return target;
    };

    EXPECT_EQ(pressed({50, 50}), above.get());
    // About 66 from the circle's centre, so outside its radius of 50 although within its bounding
    // square.
    EXPECT_EQ(pressed({3, 3}), below.get());
    EXPECT_EQ(pressed({150, 150}), stage.get());
    above->setMask(box(*stage, {0, 0, 40, 100}));
    EXPECT_EQ(pressed({50, 50}), below.get());
    // The mask lies on top here, yet the press goes to the shape that it masks.
    EXPECT_EQ(pressed({30, 50}), above.get());
    above->setPointerEnabled(false);
    EXPECT_EQ(pressed({30, 50}), below.get());

    const Subscription stop =
        below->on(Sprite::PRESS, [](const PointerEvent& event) { event.stopPropagation(); });
    // Otherwise the target of the previous press would remain and hide that the stage heard
    // nothing.
    target = nullptr;
    EXPECT_EQ(pressed({50, 50}), nullptr);
}

TEST_F(DisplayTree, ATapEndsOnWhatItBeganOn) {
    const auto button = box(*stage, {0, 0, 100, 50});
    box(*button, {10, 10, 20, 20});
    int taps = 0;
    const Subscription onTap = button->on(Sprite::TAP, [&] { ++taps; });
    const auto slide = [&](QPointF from, QPointF to) {
        stage->pointerDown(from);
        stage->pointerUp(to);
        return std::exchange(taps, 0);
    };
    // Pressed on the inner box and released beside it: both places belong to the button, so it is
    // a tap.
    EXPECT_EQ(slide({15, 15}, {40, 15}), 1);
    EXPECT_EQ(slide({15, 15}, {15, 80}), 0);
    EXPECT_EQ(slide({15, 80}, {15, 15}), 0);
}

TEST_F(DisplayTree, OnlyVisibleChangesAskForAPaint) {
    const auto shown = box(*stage, {0, 0, 50, 50});
    const auto hidden = box(*stage, {0, 0, 50, 50});
    const auto mask = box(*stage, {0, 0, 50, 50});
    hidden->setVisible(false);
    mask->setVisible(false);
    shown->setMask(mask);
    const auto repaints = [&](const std::function<void()>& change) {
        // Painting first clears earlier requests, so that what is seen afterwards comes from the
        // change alone.
        stage->snapshot();
        change();
        return stage->needsPaint();
    };

    EXPECT_FALSE(repaints([&] { shown->setPosition(0, 0); }));
    EXPECT_FALSE(repaints([&] { box(*hidden, {1, 1, 5, 5})->setX(9); }));
    EXPECT_FALSE(repaints([&] { hidden->setX(3); }));
    // The mask is invisible itself, but its shape decides what is seen of the box.
    EXPECT_TRUE(repaints([&] { mask->graphics().drawCircle(0, 0, 5); }));
    EXPECT_TRUE(repaints([&] { hidden->setVisible(true); }));
    EXPECT_TRUE(repaints([&] { hidden->setVisible(false); }));
    EXPECT_TRUE(repaints([&] { shown->removeFromParent(); }));
}

} // namespace
} // namespace qm
