/*
 * Gives display tests a small stage, a quick way to put coloured boxes on it and a way to read
 * back its pixels.
 */
#pragma once

#include "runtime/display/Stage.h"
#include "support/AppTest.h"

namespace qm {

/// A stage of 200 by 200, with ways to draw on it and to look at it.
class DisplayTest : public AppTest {
public:
    static constexpr Rgb WHITE = 0xFFFFFF, BLACK = 0, RED = 0xFF0000, BLUE = 0x0000FF;

    DisplayTest() { stage->resize({200, 200}); }

    static SpritePtr box(Sprite& parent, const QRectF& rect, Rgb colour = RED) {
        auto sprite = parent.add();
        sprite->graphics().beginFill(colour);
        sprite->graphics().drawRect(0, 0, rect.width(), rect.height());
        sprite->graphics().endFill();
        // The shape is drawn at the sprite's own origin, and the sprite carries the offset.
        sprite->setPosition(rect.topLeft());
        return sprite;
    }

    Rgb pixel(int x, int y) { return stage->snapshot().pixel(x, y) & 0xFFFFFF; }
};

// Allows 4 steps per channel for smoothing: 0xFB0404 still counts as RED.
MATCHER_P(IsAbout, colour, "") {
    const auto close = [](int a, int b) { return std::abs(a - b) <= 4; };
    *result_listener << "which is 0x" << std::hex << arg;
    return close(qRed(arg), qRed(colour)) && close(qGreen(arg), qGreen(colour)) &&
           close(qBlue(arg), qBlue(colour));
}

} // namespace qm
