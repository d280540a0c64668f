/*
 * Drives a scroll pane with pointer, wheel and clock, then reads its offset. Content of 1100 in a
 * pane 100 high gives a range of 0 to 1000. Motion after a release or a wheel turn takes time, so
 * tests advance the clock before they expect a final offset.
 */
#include "runtime/display/ScrollPane.h"

#include "support/DisplayTest.h"

namespace qm {
namespace {

class Scrolling : public DisplayTest {
public:
    Scrolling() {
        pane->setWidth(200);
        pane->setHeight(100);
        pane->setScrollContent(content);
    }

    // The five moves take 50 ms. With no rest the pointer is released at speed and throws the
    // content; a long rest lets go of it standing still.
    void drag(QPointF from, QPointF to, double restMs) {
        stage->pointerDown(from);
        for (int step = 1; step <= 5; ++step) {
            clock.advance(10);
            stage->pointerMove(from + (to - from) * step / 5);
        }
        clock.advance(restMs);
        stage->pointerUp(to);
    }

    std::shared_ptr<ScrollPane> pane = stage->add<ScrollPane>();
    SpritePtr content = box(*stage, {0, 0, 200, 1100});
    int taps = 0;
    Subscription onTap = content->on(Sprite::TAP, [this] { ++taps; });
};

TEST_F(Scrolling, ADragIsNeverATapAndAWobbleIs) {
    // 5 pixels count as a wobble, so the tap is raised and nothing scrolls; the 50 pixels below
    // scroll by exactly 50.
    drag({50, 80}, {50, 75}, 0);
    EXPECT_EQ(std::pair(taps, pane->scrollY()), std::pair(1, 0.0));
    drag({50, 80}, {50, 30}, 500);
    clock.advance(2000);
    EXPECT_EQ(std::pair(taps, pane->scrollY()), std::pair(1, 50.0));
    EXPECT_EQ(pixel(50, 101), WHITE);
}

TEST_F(Scrolling, ThrownContentGlidesUntilItIsCaughtOrComesToRest) {
    drag({50, 80}, {50, 30}, 0);
    clock.advance(100);
    // This press stops the glide and must not reach the content as a tap.
    stage->tap({50, 50});
    const double caught = pane->scrollY();
    clock.advance(2000);
    EXPECT_GT(caught, 100);
    EXPECT_EQ(pane->scrollY(), caught);
    EXPECT_EQ(taps, 0);

    drag({50, 10}, {50, 90}, 0);
    clock.advance(2000);
    EXPECT_EQ(pane->scrollY(), 0);
    EXPECT_TRUE(clock.idle());
}

TEST_F(Scrolling, TheWheelAndTheBarScrollWithinRange) {
    stage->wheel({50, 50}, 150);
    stage->wheel({50, 50}, 150);
    clock.advance(500);
    EXPECT_EQ(pane->scrollY(), 300);
    // At x = 195 the drag takes hold of the bar, where 65 pixels are enough to reach the end of
    // the range.
    drag({195, 30}, {195, 95}, 0);
    EXPECT_EQ(pane->scrollY(), 1000);

    pane->setEnabled(false);
    stage->wheel({50, 50}, -150);
    drag({50, 10}, {50, 90}, 0);
    clock.advance(500);
    EXPECT_EQ(pane->scrollY(), 1000);
}

TEST_F(Scrolling, AnEndInsetKeepsTheBarClearOfWhatLiesOverTheFoot) {
    pane->setScrollBarEndInset(40);
    pane->setScrollBarColour(BLUE);
    // The shortened track moves the content just as far.
    drag({195, 10}, {195, 55}, 0);
    EXPECT_EQ(pane->scrollY(), 1000);
    pane->showScrollBars();
    EXPECT_THAT(pixel(195, 54), testing::Not(IsAbout(RED)));
    EXPECT_THAT(pixel(195, 58), IsAbout(RED));
}

} // namespace
} // namespace qm
