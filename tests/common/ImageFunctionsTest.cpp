/*
 * Checks the helpers that make, recolour, copy and centre images, mostly on one red box of 40 by
 * 20. Because that box lies around its origin, the tests also show which helpers move the picture
 * to start at (0, 0).
 */
#include "common/ui/utilities/ImageFunctions.h"

#include "support/AppTest.h"

namespace qm {
namespace {

using ImageHelpers = AppTest;
using Fn = ImageFunctions;

constexpr QRgb RED = 0xFFFF0000;

/// 40 by 20, around its origin.
SpritePtr redBox() {
    return Fn::createSpriteBox(40, 20, 0xFF0000, 1, {.centred = true});
}

TEST_F(ImageHelpers, ABlackOutlineIsStillAnOutline) {
    EXPECT_EQ(redBox()->bounds(), QRectF(-20, -10, 40, 20));
    // Black is 0, which must not be taken for "no outline". The line makes the box 1 wider.
    EXPECT_EQ(Fn::createSpriteBox(40, 20, 0xFF0000, 1, {.outlineColour = 0})->width(), 41);
}

TEST_F(ImageHelpers, RecolouringReachesChildrenButNotGrandchildren) {
    const auto parent = redBox();
    const auto child = parent->add();
    const auto grandchild = child->add();
    Fn::recolour(parent, 0x123456);
    // With false, the children keep the tint of the first call.
    Fn::recolour(parent, 0x654321, false);
    EXPECT_EQ(parent->colourTransform(), ColourTransform::tint(0x654321));
    EXPECT_EQ(child->colourTransform(), ColourTransform::tint(0x123456));
    EXPECT_EQ(grandchild->colourTransform(), ColourTransform());
}

TEST_F(ImageHelpers, PixelsAreScaledOnlyWhenBothSidesAreGiven) {
    // Two sides stretch the picture, or with the flag keep its shape: 40 by 20 in 80 by 80 becomes
    // 80 by 40. A single side changes just the canvas, cut to whole pixels (60.9 gives 60), and
    // the missing side stays at 20.
    const struct {
        ImageFit fit;
        QSize size, painted;
    } cases[] = {
        {{}, {40, 20}, {40, 20}},
        {{80, 80}, {80, 80}, {80, 80}},
        {{80, 80, true}, {80, 80}, {80, 40}},
        {{60.9, 0}, {60, 20}, {40, 20}},
    };
    const QImage natural = *Fn::imageToBitmapData(*redBox());
    for (const auto& [fit, size, painted] : cases) {
        const QImage image = *Fn::imageToBitmapData(*redBox(), fit);
        EXPECT_EQ(image.size(), size);
        EXPECT_EQ(image.pixel(painted.width() - 1, painted.height() - 1), RED);
        // The last pixel is red exactly when the picture fills the canvas.
        EXPECT_EQ(image.pixel(image.rect().bottomRight()) == RED, size == painted);
        EXPECT_EQ(Fn::imageFromBitmapData(natural, fit)->boundsIn(*stage).size(), painted);
    }
    EXPECT_EQ(Fn::cloneImage(*redBox())->bounds(), QRectF(0, 0, 40, 20));
    EXPECT_EQ(Fn::cloneImage(Sprite())->width(), 0);
}

TEST_F(ImageHelpers, CentringSqueezesEachSideOnItsOwn) {
    EXPECT_EQ(Fn::imageCentered(redBox())->bounds(), QRectF(0, 0, 40, 20));
    const auto image = Fn::createSpriteBox(40, 20, 0);
    const auto box = Fn::imageCenteredWithin(image, 30, 30);
    // The width is squeezed from 40 to 30. The height of 20 fits and is kept, with (30 - 20) / 2 =
    // 5 above it.
    EXPECT_EQ(image->boundsIn(*box), QRectF(0, 5, 30, 20));
}

} // namespace
} // namespace qm
