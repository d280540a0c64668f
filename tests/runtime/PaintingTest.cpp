/*
 * Draws shapes, effects, masks and images on a test stage and compares single pixels of the result
 * with colours worked out by hand. Coordinates given to `pixel` are stage pixels, WHITE is the
 * bare background and RED the colour of a `box` that names none. `IsAbout` is used where blending
 * rounds. Several tests read a pixel, change the scene and read again, so that anything kept from
 * the earlier painting has to be brought up to date.
 */
#include "runtime/display/Artwork.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/ImageLoaderView.h"
#include "runtime/display/Rasterise.h"
#include "runtime/formats/Images.h"
#include "support/DisplayTest.h"

namespace qm {
namespace {

using Painting = DisplayTest;

TEST_F(Painting, FillsFollowTheirWindingRuleAndLieUnderTheirLines) {
    for (const auto& [winding, inside] :
         {std::pair(Winding::EvenOdd, WHITE), std::pair(Winding::NonZero, RED)}) {
        GraphicsPath path{.winding = winding};
        // Both squares run the same way round, so the centre is enclosed twice: an even count
        // leaves a hole under EvenOdd, while NonZero fills it.
        for (const QRectF square : {QRectF(20, 20, 160, 160), QRectF(60, 60, 80, 80)}) {
            path.moveTo(square.topLeft());
            // Only three sides are drawn; the left one is left open on purpose.
            for (const QPointF corner : {square.topRight(), square.bottomRight(), square.bottomLeft()})
                path.lineTo(corner);
        }
        Graphics& graphics = stage->graphics();
        graphics.clear();
        graphics.lineStyle({.width = 10, .colour = BLUE});
        graphics.beginFill(RED);
        graphics.drawPath(path);
        EXPECT_EQ(pixel(100, 100), inside);
        // The top line is centred on y = 20 and 10 wide, so it covers 15 to 25 and hides the fill
        // that begins at 20.
        EXPECT_EQ(pixel(100, 23), BLUE);
        EXPECT_EQ(pixel(22, 100), RED) << "the fill is closed, the line is not";
    }
}

TEST_F(Painting, GradientsAndBitmapFillsFollowTheirMatrix) {
    Graphics& graphics = stage->graphics();
    // Two stops at 0.5 make a hard edge at x = 100. From there black rises to blue, so x = 150, at
    // 0.75, is halfway: 0x000080.
    graphics.beginGradientFill({.stops = {{0, RED}, {0.5, RED}, {0.5, BLACK}, {1, BLUE}},
                                .matrix = Gradient::boxMatrix({0, 0, 200, 50})});
    graphics.drawRect(0, 0, 200, 50);
    const QImage tile = *Images::create(10, 10, 0xFF0000FF);
    // Without repetition the tile covers x 0 to 10 only, leaving 55 white; the later fill repeats
    // by default and reaches it.
    graphics.beginBitmapFill(tile, QTransform::fromTranslate(0, 100), false);
    graphics.drawRect(0, 100, 200, 20);
    graphics.beginBitmapFill(tile);
    graphics.drawRect(0, 150, 200, 20);

    EXPECT_EQ(pixel(95, 20), RED);
    EXPECT_THAT(pixel(150, 20), IsAbout(0x000080U));
    EXPECT_EQ(pixel(5, 105), BLUE);
    EXPECT_EQ(pixel(55, 105), WHITE);
    EXPECT_EQ(pixel(55, 155), BLUE);
}

TEST_F(Painting, HairlinesAndUnscaledLinesKeepTheirWidthAndADotIsDrawn) {
    const auto sprite = stage->add();
    sprite->setScale(10);
    const auto line = [&](const LineStyle& style, double y, double length) {
        sprite->graphics().lineStyle(style);
        sprite->graphics().moveTo(5, y);
        sprite->graphics().lineTo(5 + length, y);
    };
    // At scale 10 this lies at y = 20.5, the middle of pixel row 20. Width 0 still paints one
    // whole row, and no more.
    line({.width = 0}, 2.05, 10);
    // Unscaled, the width stays 4 pixels around y = 50: rows 48 to 51 are black and 52 is not.
    line({.width = 4, .scaled = false}, 5, 10);
    // No length, but a width of 40 pixels once scaled: a dot around (50, 100) that reaches down to
    // 120.
    line({.width = 4}, 10, 0);
    EXPECT_THAT((std::array{pixel(99, 19), pixel(99, 20), pixel(99, 21)}),
                testing::ElementsAre(WHITE, BLACK, WHITE));
    EXPECT_THAT((std::array{pixel(99, 51), pixel(99, 52)}), testing::ElementsAre(BLACK, WHITE));
    EXPECT_EQ(pixel(50, 115), BLACK);
}

TEST_F(Painting, WildNumbersPaintNothingAndHarmNothing) {
    // -1e300 is finite, so a check for NaN and infinity alone would let it pass.
    for (const double wild : {std::nan(""), HUGE_VAL, -1e300}) {
        const auto lines = stage->add();
        lines->graphics().lineStyle({.width = 5});
        lines->graphics().beginFill(RED);
        lines->graphics().curveTo(wild, 0, 100, 100);
        lines->graphics().drawCircle(wild, 50, wild);
        box(*stage, {0, 0, 200, 200})->setScale(wild);
        box(*stage, {0, 0, 200, 200})->setY(wild);
    }
    // Taken literally, this box and blur would ask for a huge buffer and a thousand passes.
    box(*stage, {0, 0, 1e8, 1})->setFilters({BlurFilter{1e9, std::nan(""), 1000}});
    EXPECT_EQ(pixel(50, 50), WHITE);
}

TEST_F(Painting, EffectsGiveTheirColours) {
    box(*stage, {0, 0, 200, 200}, 0x80FF40);
    const auto with = [&](const std::function<void(Sprite&)>& effect) {
        // 101 wide, so that x = 150, where the colour is read, is the last column of the box.
        const auto sprite = box(*stage, {50, 50, 101, 101}, 0xFF8000);
        effect(*sprite);
        const Rgb colour = pixel(150, 100);
        sprite->removeFromParent();
        return colour;
    };
    // Rows give red, green, blue and alpha, with five factors each: red is taken from blue and
    // blue from red.
    const ColourMatrixFilter swapRedAndBlue{{0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}};

    // Per channel, backdrop times box: 0x80 × 0xFF, 0xFF × 0x80 and 0x40 × 0, each over 0xFF.
    EXPECT_THAT(with([](Sprite& s) { s.setBlendMode(BlendMode::Multiply); }), IsAbout(0x808000U));
    // The backdrop taken from 0xFF; the colour of the box plays no part.
    EXPECT_THAT(with([](Sprite& s) { s.setBlendMode(BlendMode::Invert); }), IsAbout(0x7F00BFU));
    EXPECT_THAT(with([](Sprite& s) { s.setColourTransform(ColourTransform::tint(0x123456)); }),
                IsAbout(0x123456U));
    EXPECT_THAT(with([&](Sprite& s) { s.setFilters({swapRedAndBlue}); }), IsAbout(0x0080FFU));
    // At the box's last column about 31 of the 60 pixels blurred together are orange, which gives
    // red 0x80 + 0x7F × 31/60, about 0xC1.
    EXPECT_THAT(with([](Sprite& s) { s.setFilters({BlurFilter{60, 0, 1}}); }), IsAbout(0xC1BE1FU));
    // The black child hides the orange before the whole is halved over the backdrop. Fading each
    // by itself would let orange through.
    EXPECT_THAT(with([](Sprite& s) {
                    box(s, {0, 0, 101, 101}, BLACK);
                    s.setAlpha(0.5);
                }),
                IsAbout(0x408020U))
        << "a group fades as one";
}

TEST_F(Painting, AGrowingMaskLooksLikeOneDrawnAtOnce) {
    const auto picture = box(*stage, {0, 0, 200, 200});
    const auto mask = stage->add();
    mask->setVisible(false);
    picture->setMask(mask);
    EXPECT_EQ(pixel(100, 100), WHITE);

    mask->graphics().moveTo(100, 100);
    for (int step = 1; step <= 300; ++step) {
        // True at steps 1, 121 and 241, where integer division gives widths 6, 8 and 10. The alpha
        // of 0 must not matter, since a mask counts by its shape.
        if (step % 120 == 1)
            mask->graphics().lineStyle({.width = 6.0 + step / 60, .alpha = 0});
        mask->graphics().lineTo(100 + step * 0.3 * std::cos(step / 8.0),
                                100 + step * 0.3 * std::sin(step / 8.0));
        // Painting every seventh step makes the mask grow in pieces between snapshots instead of
        // being drawn in one go.
        if (step % 7 == 0)
            stage->snapshot();
    }
    const QImage grown = stage->snapshot();
    QImage atOnce = *Images::create(200, 200, 0xFFFFFFFF);
    rasterise(*stage, atOnce);
    int shown = 0, different = 0;
    for (int at = 0; at < 200 * 200; ++at) {
        // Red has no green and white has all of it, so the green channel alone tells whether the
        // picture shows. The 8000 below rules out two equally blank images.
        shown += qGreen(grown.pixel(at % 200, at / 200)) == 0;
        different += std::abs(qGreen(grown.pixel(at % 200, at / 200)) -
                              qGreen(atOnce.pixel(at % 200, at / 200))) > 128;
    }
    EXPECT_GT(shown, 8000);
    EXPECT_EQ(different, 0);

    mask->graphics().clear();
    mask->graphics().beginFill(0);
    mask->graphics().drawCircle(10, 10, 10);
    EXPECT_EQ(pixel(100, 100), WHITE);
    // The circle's centre moves from (10, 10) to (100, 100) without being drawn again.
    mask->setPosition(90, 90);
    EXPECT_EQ(pixel(100, 100), RED);
    EXPECT_EQ(pixel(10, 10), WHITE);
}

TEST_F(Painting, KeptPixelsFollowEveryChangeBelowThem) {
    const auto cached = stage->add();
    cached->setCacheAsBitmap(true);
    const auto inner = box(*cached->add(), {0, 0, 400, 50});
    EXPECT_EQ(pixel(10, 10), RED);
    // Column 90 now shows column 390 of the box, which lay beyond the stage when the pixels were
    // first kept.
    cached->setX(-300);
    EXPECT_EQ(pixel(90, 10), RED);
    inner->setY(100);
    EXPECT_EQ(pixel(90, 10), WHITE);

    const auto mask = std::make_shared<Sprite>();
    inner->setMask(mask);
    for (const int x : {20, 60}) {
        EXPECT_EQ(pixel(x, 120), WHITE);
        mask->graphics().beginFill(0);
        // The mask has no parent. It shares the shift of -300, hence 300 + x, but not the y = 100
        // of the sprite it masks.
        mask->graphics().drawCircle(300 + x, 120, 10);
        EXPECT_EQ(pixel(x, 120), RED);
    }
}

TEST_F(Painting, ClipRectanglesCutAlsoWhenTurned) {
    const auto sprite = box(*stage, {100, 0, 200, 200});
    sprite->setClipRect(QRectF(0, 0, 50, 50));
    EXPECT_EQ(pixel(149, 49), RED);
    EXPECT_EQ(pixel(150, 49), WHITE);
    sprite->setRotation(45);
    EXPECT_EQ(pixel(100, 60), RED);
    // The turned square ends at about x - 100 + y = 71 on this side, and 25 + 62 = 87 lies
    // outside. Its upright bounding box does contain the point, so clipping to that would fail
    // here.
    EXPECT_EQ(pixel(125, 62), WHITE);
}

TEST_F(Painting, FineStripesShrinkToGreyInsteadOfShimmering) {
    QImage stripes = *Images::create(800, 800, 0xFFFFFFFF);
    for (int y = 0; y < 800; y += 2)
        std::fill_n(reinterpret_cast<QRgb*>(stripes.scanLine(y)), 800, 0xFF000000);
    // One stage pixel spans about 7.7 rows of stripes. Picking a single row would give black or
    // white; averaging gives values near 128.
    stage->add<Bitmap>(stripes)->setScale(0.13);
    for (const StageQuality quality : {StageQuality::High, StageQuality::Best}) {
        stage->setQuality(quality);
        for (int y = 20; y < 28; ++y)
            EXPECT_NEAR(qRed(pixel(50, y)), 128, 16);
    }
}

TEST_F(Painting, ArtworkStaysSharpWhenEnlarged) {
    const auto artwork =
        Artwork::fromSvg(R"(<svg viewBox="-1 0 4 4"><path d="M0 0h1v4h-1z" fill="red"/></svg>)");
    stage->addChild(artwork);
    EXPECT_EQ(artwork->bounds(), QRectF(-1, 0, 4, 4));
    for (const int scale : {10, 40}) {
        artwork->setScale(scale);
        // The red strip ends at x = 1 of the drawing, so its edge falls exactly on `scale`, with
        // no blurred pixel on either side.
        EXPECT_EQ(pixel(scale - 1, 20), RED);
        EXPECT_EQ(pixel(scale, 20), WHITE);
    }
}

TEST_F(Painting, ALoaderShowsItsImageOrSaysWhyNot) {
    const auto loader = stage->add<ImageLoaderView>();
    QString reason;
    const Subscription onFailure =
        loader->on(ImageLoaderView::FAILED, [&](const QString& why) { reason = why; });
    loader->loadBytes(Images::encodePng(*Images::create(20, 20, 0xFF0000FF)));
    clock.advance(1);
    EXPECT_EQ(pixel(10, 10), BLUE);
    // The data begins like a PNG and then breaks off. The failed load must also take down the
    // picture shown before.
    loader->loadBytes("\x89PNG but no more");
    clock.advance(1);
    EXPECT_EQ(pixel(10, 10), WHITE);
    EXPECT_FALSE(reason.isEmpty());
}

} // namespace
} // namespace qm
