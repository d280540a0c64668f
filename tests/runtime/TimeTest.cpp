/*
 * Checks timers, frame handlers, tweens and event dispatch on a clock that moves only when the
 * test advances it. A subscription's lifetime decides whether its handler still runs, so the
 * handles are kept in variables even where they are not read again.
 */
#include "runtime/EventDispatcher.h"
#include "runtime/Turn.h"
#include "runtime/time/Clock.h"
#include "runtime/time/Tween.h"
#include "support/AppTest.h"

namespace qm {
namespace {

using Time = AppTest;

TEST_F(Time, TimersFireInOrderAndOnlyWhileTheirHandleLives) {
    std::string order;
    Subscription late = Clock::setTimeout(30, [&] { order += 'c'; });
    const Subscription first = Clock::setTimeout(10, [&] { order += 'a'; });
    // Due at the same time as `first`, it runs after it because it was set later, and it cancels
    // `late` before that is due.
    const Subscription second = Clock::setTimeout(10, [&] {
        order += 'b';
        late.cancel();
    });
    (void)Clock::setTimeout(5, [&] { order += 'x'; });
    // The 5 ms timer would come first, but its discarded handle ended it at once.
    clock.advance(100);
    EXPECT_EQ(order, "ab");
    EXPECT_FALSE(first.active());
    EXPECT_TRUE(clock.idle());
}

TEST_F(Time, FramesComeAt25ASecondAndMissedBeatsAreDropped) {
    int frames = 0, beats = 0;
    const Subscription onFrame = Clock::onFrame([&] { ++frames; });
    const Subscription interval = Clock::setInterval(100, [&] { ++beats; });
    clock.advance(1000);
    EXPECT_EQ(std::pair(frames, beats), std::pair(25, 10));
    // A second passes without any callback running. What follows is one frame and one beat, not
    // the 25 and 10 that were missed.
    clock.stall(1000);
    clock.advance(0);
    EXPECT_EQ(std::pair(frames, beats), std::pair(26, 11));
}

TEST_F(Time, AFrameHandlerAddedDuringATickRunsFromTheNextOneAfterTheOthers) {
    std::string order;
    Subscription later;
    const Subscription first = Clock::onFrame([&] {
        order += 'a';
        // Keeps the handler from being added again in the second tick.
        if (!later.active())
            later = Clock::onFrame([&] { order += 'c'; });
    });
    const Subscription second = Clock::onFrame([&] { order += 'b'; });
    clock.frames();
    EXPECT_EQ(order, "ab");
    clock.frames();
    EXPECT_EQ(order, "ababc");
}

TEST_F(Time, AHandlerThatThrowsIsReportedAndTheOthersGoOn) {
    QStringList log;
    const Turn::ErrorHandler before = Turn::setErrorHandler([&](const QString& message) { log << message; });
    const Subscription failing = Clock::onFrame([] { throw std::runtime_error("broken"); });
    const Subscription sound = Clock::onFrame([&] { log << "ran"; });
    clock.frames();
    // Restored before `log` goes out of scope, since the handler refers to it.
    Turn::setErrorHandler(before);
    EXPECT_THAT(log, testing::ElementsAre("broken", "ran"));
}

TEST_F(Time, ATweenEndsOnTimeAtItsTargetWhateverTheEasing) {
    for (int easing = 0; easing <= static_cast<int>(Easing::OutBounce); ++easing) {
        double value = 0;
        int ends = 0;
        const Subscription tween =
            Tween{2, 7, 250, Easing(easing), [&](double now) { value = now; }, [&] { ++ends; }}.start();
        clock.advance(125);
        // Halfway in time a linear tween stands at 4.5. The upper bound lies above the target of 7
        // because some easings overshoot.
        EXPECT_THAT(value, testing::AllOf(testing::Gt(4), testing::Lt(8)));
        // 251 ms in all, just past the end, where the value must be exactly 7 and not merely
        // close.
        clock.advance(126);
        EXPECT_EQ(std::pair(value, ends), std::pair(7.0, 1));
        EXPECT_NEAR(ease(Easing(easing), 0), 0, 1e-9);
    }
}

TEST(Events, AHandlerMayDestroyTheSourceAndCancelOthers) {
    auto source = std::make_unique<EventDispatcher>();
    Subscription second;
    // The source dies in the middle of its own dispatch, which must end cleanly without calling
    // the second handler.
    const Subscription first = source->on(EventDispatcher::COMPLETE, [&] { source.reset(); });
    second = source->on(EventDispatcher::COMPLETE, [] { ADD_FAILURE(); });
    source->dispatch(EventDispatcher::COMPLETE);
    EXPECT_FALSE(first.active());
}

} // namespace
} // namespace qm
