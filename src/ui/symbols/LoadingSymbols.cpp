/*
 * Draws the signs for work in progress: a ring with an accented quarter that turns by the clock,
 * set in a thumbnail's square or on a round card.
 */
#include "ui/symbols/LoadingSymbols.h"

#include "runtime/time/Clock.h"

namespace qm {

using namespace Theme;

Spinner::Spinner(double radius, double lineWidth) {
    constexpr double TURN_MS = 1000;
    // Two quadratic curves with these controls make a quarter circle.
    const double control = radius * (std::sqrt(2.0) - 1);
    // The point at 45 degrees, where the two curves join. For a radius of 100 it is 70.7, and
    // control is 41.4.
    const double diagonal = radius / std::sqrt(2.0);

    Graphics& pen = graphics();
    pen.lineStyle({.width = lineWidth, .colour = ACCENT_TINT});
    pen.drawCircle(0, 0, radius);
    pen.lineStyle({.width = lineWidth, .colour = ACCENT});
    pen.moveTo(0, -radius);
    pen.curveTo(control, -radius, diagonal, -diagonal);
    pen.curveTo(radius, -control, radius, 0);

    // The angle comes from the time and not from a count of frames, so the speed does not depend
    // on the frame rate: at 1250 ms the remainder is 0.25, which is 90 degrees.
    _turning = Clock::onFrame([this] { setRotation(360 * std::fmod(Clock::now() / TURN_MS, 1)); });
}

AssetLoadingCircle::AssetLoadingCircle() {
    constexpr double RADIUS = 56;
    drawShadow(*this, squareAt({}, 2 * RADIUS), RADIUS);
    fillCircle(*this, {}, RADIUS, PAPER);
    _spinner = add<Spinner>(RADIUS - SPACE_M, SPACE_XS);
}

AssetSVGThumbLoading::AssetSVGThumbLoading(double side) : Symbol({side, side}), animate(add<Spinner>(20, 5)) {
    animate->setPosition(frame().center());
}

} // namespace qm
