/*
 * Logs through `Debug` into an attached console and drags the console about the stage, checking
 * its text, colours and position.
 */
#include "osprey/Console.h"

#include "osprey/Debug.h"
#include "support/AppTest.h"

namespace qm {
namespace {

using DeveloperConsole = AppTest;

TEST_F(DeveloperConsole, EntriesLoseOneIdentifierAndTakeItsColour) {
    // Logged before a console is attached, so it is missing from the transcript below.
    Debug::log("before the console");
    const auto console = std::make_shared<Console>(150, 300);
    Debug::attachToConsole(console);
    Debug::warn(2.5);
    // The "3:" belongs to the text: it stays, and the line keeps the banner's white.
    Debug::log("3:plain");
    Debug::error("bad");

    EXPECT_EQ(console->transcript().text(),
              "\n<[Osprey - The Developer Console by Orvelle]>\n2.5\n3:plain\nbad");
    std::vector<Rgb> colours;
    for (const TextRange& range : console->transcript().ranges())
        colours.push_back(range.format.colour);
    EXPECT_THAT(colours, testing::ElementsAre(0xFFFFFF, 0xFF6600, 0xFFFFFF, 0xFF0000));
}

TEST_F(DeveloperConsole, FollowsThePointerOnlyWhileShownAndHeld) {
    const auto console = std::make_shared<Console>(150, 300);
    console->toggleShow(*stage);
    stage->pointerDown({600, 600});
    stage->pointerMove({200, 100});
    stage->pointerUp({200, 100});
    // This move follows the release, so the position stays as the previous move left it.
    stage->pointerMove({210, 110});
    EXPECT_EQ(console->position(), QPointF(50, 25));
    console->toggleShow(*stage);
    EXPECT_EQ(console->stage(), nullptr);
}

} // namespace
} // namespace qm
