/*
 * Checks how a container of 750 by 1000 places its children, when it does so, and how it lets go
 * of them. Children are 100 by 50 at (10, 20) unless a test says otherwise, so a coordinate that
 * stays 10 or 20 was left alone by the alignment.
 */
#include "common/ui/controls/ContainerBase.h"

#include "support/DisplayTest.h"

namespace qm {
namespace {

using enum Alignment;

class Containers : public DisplayTest {
public:
    Containers() {
        container->setWidth(750);
        container->setHeight(1000);
    }

    SpritePtr aligned(Alignment alignment, const QRectF& rect = {10, 20, 100, 50}) {
        auto child = box(*stage, rect);
        container->addChildAligned(child, alignment);
        return child;
    }

    std::shared_ptr<ContainerBase> container = stage->add<ContainerBase>();
};

TEST_F(Containers, EachAlignmentSeesOnlyTheBarsBeforeIt) {
    // The children of earlier rows stay in the container, so the order of the rows matters. Two
    // top bars of 50 leave 900 of the height. With the bottom, left and right bars, the next full
    // child gets 750 - 100 - 100 = 550 by 1000 - 100 - 50 = 850. The two centred children then
    // take a further 100 from the left and 50 from the top. ALIGN_CENTER_CENTER puts the child's
    // corner, not its middle, on the centre (375, 500).
    const std::pair<Alignment, QRectF> cases[]{{ALIGN_TOP, {10, 0, 750, 50}},
                                               {ALIGN_TOP, {10, 50, 750, 50}},
                                               {ALIGN_FULL, {0, 100, 750, 900}},
                                               {ALIGN_BOTTOM, {10, 950, 750, 50}},
                                               {ALIGN_LEFT, {0, 20, 100, 50}},
                                               {ALIGN_RIGHT, {650, 20, 100, 50}},
                                               {ALIGN_FULL, {100, 100, 550, 850}},
                                               {ALIGN_HORIZ_CENTER, {325, 20, 100, 50}},
                                               {ALIGN_VERT_CENTER, {10, 475, 100, 50}},
                                               {ALIGN_FULL, {200, 150, 450, 800}},
                                               {ALIGN_CENTER, {325, 475, 100, 50}},
                                               {ALIGN_CENTER_CENTER, {375, 500, 100, 50}},
                                               {ALIGN_FULL_SCREEN, {10, 20, 750, 1000}},
                                               {ALIGN_FULL_BORDERS, {10, 20, 730, 960}},
                                               {ALIGN_FULL_BORDER_20, {10, 20, 100, 50}},
                                               {ALIGN_NONE, {10, 20, 100, 50}}};
    for (const auto& [alignment, place] : cases) {
        const SpritePtr child = aligned(alignment);
        container->alignControls();
        EXPECT_EQ(child->boundsIn(*container), place) << toText(alignment);
    }
}

TEST_F(Containers, AlignTenMillisecondsAfterTheLastAdd) {
    const SpritePtr first = aligned(ALIGN_TOP);
    clock.advance(9);
    aligned(ALIGN_TOP);
    clock.advance(9);
    // The second add, at 9 ms, started the wait again. At 18 ms nothing has moved; at 19 ms, ten
    // after that add, the first child goes to the top.
    EXPECT_EQ(first->y(), 20);
    clock.advance(1);
    EXPECT_EQ(first->y(), 0);
}

TEST_F(Containers, ForgetAChildHoweverItLeaves) {
    const SpritePtr first = aligned(ALIGN_TOP);
    aligned(ALIGN_TOP);
    aligned(ALIGN_NONE, {0, 500, 10, 10});
    // Two top bars of 50 count; the unaligned child at 500 adds nothing.
    EXPECT_EQ(container->itemTotalHeight(), 100);
    stage->addChild(first);
    EXPECT_EQ(container->itemTotalHeight(), 50);
    container->removeChildren();
    EXPECT_EQ(container->itemTotalHeight(), 0);
}

TEST_F(Containers, CleanUpEachTimeAnAncestorLeavesTheDisplay) {
    struct Clip : BookClip {
        int kills = 0;
        void kill() override { ++kills; }
    };
    const auto clip = container->add<Clip>();
    for (int round = 0; round < 2; ++round) {
        // In the first round the container is already on the stage. Adding it again must not count
        // as leaving, or there would be more than two kills.
        stage->addChild(container);
        container->removeFromParent();
    }
    EXPECT_EQ(clip->kills, 2);
}

} // namespace
} // namespace qm
