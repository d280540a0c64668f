/*
 * Checks that the hand puts its tip on the pen point, picks its pose or angle from the direction
 * of movement, and obeys the two ways of hiding it. take() puts a clip into the hand and returns
 * it, so the tests move the hand and read the clip.
 */
#include "drawing/Hand.h"

#include "common/EnvironmentManager.h"
#include "database/assetProxies/HandsProxy.h"
#include "support/AppTest.h"

namespace qm {
namespace {

class DrawingHand : public AppTest {
protected:
    HandClip& take(QLatin1StringView id) {
        hand->setHand(HandsProxy().getHandFromMD5(id));
        return *hand->drawingHand();
    }

    HandPtr hand = stage->add<Hand>();
};

TEST_F(DrawingHand, TheTipLandsOnThePenWhereverThePlayerStands) {
    EnvironmentManager::appScale = 2;
    Hand::globalOffset = {0, 300};
    const SpritePtr player = stage->add();
    player->setScale(2);
    player->setPosition(Hand::globalOffset);
    player->addChild(hand);
    hand->setHandScale(0.5);
    const HandClip& clip = take(CustomHand::DEFAULT_RIGHT);
    hand->gotoGlobalPoint({200.9, 400.9});
    // The player's scale, its offset and the hand's own scale must cancel out; the fractions are
    // cut, not rounded.
    EXPECT_EQ(clip.localToGlobal({}), QPointF(200, 400));
}

TEST_F(DrawingHand, AHandChangesPoseAndAToolTurns) {
    const HandClip& right = take(CustomHand::DEFAULT_RIGHT);
    hand->gotoXY(0, -10);
    EXPECT_EQ(right.currentFrame(), HandClip::UP_POSE);
    // A sideways move has no up or down in it, so the last pose stays.
    hand->gotoXY(50, -10);
    EXPECT_EQ(right.currentFrame(), HandClip::UP_POSE);
    hand->penColour = 0x00FF00;
    hand->gotoXY(50, 0);
    EXPECT_EQ(right.currentFrame(), HandClip::DOWN_POSE);
    EXPECT_EQ(right.colourMe()->colourTransform(), ColourTransform::tint(0x00FF00));
    // The clip is shared, so a black pen after a green one must not keep the green.
    hand->penColour = 0;
    hand->gotoXY(50, -10);
    EXPECT_EQ(take(CustomHand::DEFAULT_RIGHT).colourMe()->colourTransform(), ColourTransform{});

    const HandClip& zip = take(CustomHand::DEFAULT_ZIP);
    hand->gotoXY(50, 10);
    // y grows downwards, so going from -10 to 10 is a downward stroke; the way back up turns the
    // tool round.
    EXPECT_EQ(zip.rotation(), -90);
    hand->gotoXY(50, 0);
    EXPECT_EQ(zip.rotation(), 90);
}

TEST_F(DrawingHand, ALiftLastsUntilThePenMovesAndAPermanentHideUntilCleared) {
    const HandClip& clip = take(CustomHand::DEFAULT_LEFT);
    hand->liftUp();
    EXPECT_FALSE(clip.visible());
    hand->gotoXY(1, 1);
    EXPECT_TRUE(clip.visible());

    hand->setPermHide(true);
    hand->showHand();
    hand->gotoXY(9, 9);
    hand->setPermHide(false);
    // Lifting the ban does not show the hand by itself, and the moves made under it were ignored,
    // so the clip still stands at (1, 1).
    EXPECT_FALSE(hand->showing());
    EXPECT_EQ(clip.position(), QPointF(1, 1));
}

} // namespace
} // namespace qm
