/*
 * Checks when a DrawTween lands, how its steps divide the way, and that a pause stops its time.
 * start() runs one value from 0 to 100, either by the clock or, when stepped, by tick().
 */
#include "drawing/DrawTween.h"

#include "support/AppTest.h"

namespace qm {
namespace {

class CameraTween : public AppTest {
protected:
    void start(double length, bool stepped, double wait = 0) {
        value = arrivals = 0;
        tween.clear();
        tween.addTween({{[this] { return value; }, [this](double to) { value = to; }, 100}});
        tween.onComplete = [this] { ++arrivals; };
        tween.start(length, stepped, wait);
    }

    DrawTween tween;
    double value = 0;
    int arrivals = 0;
};

TEST_F(CameraTween, LandsOnTheFirstStepAfterItsWaitAndLength) {
    // Landings fall on multiples of 30 ms: a wait of 1000 ends at 1020. A length of 100 lands at
    // 210 and not at 120, so short lengths are stretched, while zero and less land on the first
    // step.
    const struct {
        double length, wait, landsAt;
    } cases[]{{0, 0, 30}, {-5, 0, 30}, {100, 0, 210}, {0, 1000, 1020}, {500, 100, 600}};
    for (const auto& [length, wait, landsAt] : cases) {
        start(length, false, wait);
        clock.advance(landsAt - 1);
        EXPECT_EQ(arrivals, 0) << length;
        clock.advance(1);
        EXPECT_EQ(arrivals, 1) << length;
        EXPECT_EQ(value, 100);
    }
}

TEST_F(CameraTween, EachStepCoversItsShareOfTheWayThatIsLeft) {
    start(1000, true);
    EXPECT_TRUE(tween.tick(2));
    EXPECT_NEAR(value, 50, 1e-9);
    tween.tick(6);
    // Two thirds of the time have passed, where the eased share is 0.75. It is taken of the 50
    // still left: 50 + 37.5.
    EXPECT_NEAR(value, 87.5, 1e-9);
    EXPECT_FALSE(tween.tick(2));
}

TEST_F(CameraTween, APauseStopsItsClock) {
    start(600, false);
    clock.advance(300);
    tween.pause();
    clock.advance(5000);
    tween.resume();
    clock.advance(299);
    EXPECT_EQ(arrivals, 0);
    clock.advance(1);
    EXPECT_EQ(arrivals, 1);
}

} // namespace
} // namespace qm
