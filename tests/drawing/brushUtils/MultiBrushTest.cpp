/*
 * Draws strokes with each brush style and checks both the samples the brush computed and the ink
 * on the stage. Most tests build a command list, render it command by command through MultiBrush,
 * and then look at its stamps, at the children of the scope or at single pixels. Samples lie 1.5
 * apart, which links a sample's number to its x and explains most of the expected figures. The
 * last two tests go through DrawPath instead, where the clock decides how much of the list is
 * drawn.
 */
#include "drawing/brushUtils/equiPathEmbue/MultiBrush.h"

#include "drawing/DrawPath.h"
#include "drawing/FolioTest.h"
#include "runtime/display/Rasterise.h"

namespace qm {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

constexpr Rgb PAPER = 0xFFFFFF;

class Brushes : public AppTest {
protected:
    /// Strokes 300 long from left to right, each in two lines, at y = 0, 30, and so on. Sample n of the
    /// first stroke lies at x = 1.5 n.
    static std::shared_ptr<TidyCommand> strokes(double width, int count = 1) {
        std::vector<StrokeRecord> records(count, {.lineWidth = width});
        for (double y = 0; StrokeRecord & record : records) {
            record.path.moveTo({0, y});
            // The join lies between sample 100 at x = 150 and sample 101 at 151.5, so it is clear
            // to which line each of them belongs.
            record.path.lineTo({150.5, y});
            record.path.lineTo({300, y});
            y += 30;
        }
        return std::make_shared<TidyCommand>(TidyCommand::createTidyCommand(records, false));
    }

    MultiBrush draw(int style, const std::shared_ptr<TidyCommand>& list) {
        // Earlier marks are removed first, so a test can draw several times and find only the
        // latest drawing on the stage.
        stage->removeChildren();
        scope = stage->add();
        scope->setPosition(ORIGIN);
        settings.brush = style;
        MultiBrush brush(scope, CommandStructure::createFromTidy(list), settings);
        // The caller moves comIndex on, and render handles the command it points to; stopping
        // early would leave the rest of the list undrawn.
        for (; brush.comIndex < list->commandCount(); ++brush.comIndex)
            brush.render();
        return brush;
    }

    Rgb colourAt(double x, double y) {
        // The snapshot is taken at twice the size, hence the factor of 2. Coordinates are those of
        // the strokes, and masking off the alpha lets the result compare with PAPER.
        return stage->snapshot(2).pixel(((ORIGIN + QPointF(x, y)) * 2).toPoint()) & 0xFFFFFF;
    }

    /// A character for each sample: '#' when it is shown.
    static std::string patternOf(const MultiBrush& brush) {
        std::string pattern;
        for (const BrushStamp& stamp : brush.stamps())
            pattern += stamp.shown ? '#' : '.';
        return pattern;
    }

    static constexpr QPointF ORIGIN{20, 50};
    BrushProperties settings{ElementProperties(ElementProperties::TYPE_DRAWING)};
    SpritePtr scope;
};

TEST_F(Brushes, TheWobbleSwingsToBothSidesAndTheSerrationToOne) {
    const MultiBrush wobbly = draw(Brush::WOBBLY, strokes(2));
    // Samples 30 and 90 are at x = 45 and 135. At x = 45 the ink is 3 above the line and the line
    // itself stays blank, so the brush replaces the plain stroke.
    EXPECT_NEAR(wobbly.stamps()[30].place.y(), -3, 1e-9);
    EXPECT_NEAR(wobbly.stamps()[90].place.y(), 3, 1e-9);
    EXPECT_EQ(colourAt(45, -3), 0);
    EXPECT_EQ(colourAt(45, 0), PAPER);

    const MultiBrush serrated = draw(Brush::SERRATED, strokes(2));
    EXPECT_NEAR(serrated.stamps()[50].place.y(), 0, 1e-9);
    EXPECT_NEAR(serrated.stamps()[100].place.y(), 4.5, 1e-9);
    EXPECT_EQ(colourAt(150, 4), 0);
}

TEST_F(Brushes, EveryStrokeStartsItsPatternAfresh) {
    // Eight samples shown, nine hidden, three shown, nine hidden, five shown, and so on. At x = 6,
    // sample 4 is shown; x = 17 lies between samples 11 and 12, inside the first gap of samples 8
    // to 16.
    const std::string dotDash = "########.........###.........#####.........###.";
    const std::string dashes = "########.........#####.........#####.";
    const std::string twoStrokes = patternOf(draw(Brush::DOTDASH, strokes(2, 2)));
    EXPECT_THAT(twoStrokes, testing::StartsWith(dotDash));
    // The second stroke begins somewhere after sample 200, so its pattern is searched for rather
    // than expected at a fixed index.
    EXPECT_THAT(twoStrokes.substr(200), testing::HasSubstr(dotDash));
    EXPECT_EQ(colourAt(6, 0), 0);
    EXPECT_EQ(colourAt(17, 0), PAPER);

    const MultiBrush stitch = draw(Brush::STITCH, strokes(2));
    EXPECT_THAT(patternOf(stitch), testing::StartsWith(dashes));
    // The second dash covers samples 17 to 21, so 19 is its middle, set slightly off the line.
    EXPECT_NEAR(stitch.stamps()[19].place.y(), 0.3, 1e-9);
    // Without dots the groups of three disappear and the pattern is that of the stitch.
    settings.if_dots = false;
    EXPECT_THAT(patternOf(draw(Brush::DOTDASH, strokes(2))), testing::StartsWith(dashes));
}

TEST_F(Brushes, AirfoilDotsGrowAlongTheStrokeAndTakeTheRainbowsColours) {
    const auto stamps = draw(Brush::AIRFOIL, strokes(2)).stamps();
    EXPECT_THAT((std::array{stamps[1].radius, stamps[2].radius, stamps[11].radius, stamps[101].radius}),
                ElementsAre(0, DoubleNear(0.079, 0.001), DoubleNear(0.110, 0.001), DoubleNear(0.200, 0.001)));
    EXPECT_NE(colourAt(100, 0), PAPER) << "dots too small to touch are joined by a line";

    const MultiBrush rainbow = draw(Brush::AIRFOIL | Brush::RAINBOW, strokes(40));
    // The wide stroke makes the dots overlap, so the colour is read at one near the end of the
    // list. The colours repeat after 24 dots.
    const int lastDot = rainbow.noShapes() - 2;
    EXPECT_EQ(colourAt(rainbow.stamps()[lastDot].place.x(), 0),
              MultiBrush::rainbowPencilColors.at(lastDot % 24));

    // Rainbow only colours another style; alone it leaves the scope empty.
    draw(Brush::RAINBOW, strokes(40));
    EXPECT_EQ(scope->bounds(), QRectF());
}

TEST_F(Brushes, ZipTeethStandAtEveryOtherSampleAndPointToEitherSide) {
    draw(Brush::ZIP, strokes(2));
    // Every other sample is 3 units apart, so the teeth stand at 3, 6 and on to 3 + 3 * 98 = 297.
    ASSERT_EQ(scope->numChildren(), 99);
    for (int tooth = 0; tooth < scope->numChildren(); ++tooth) {
        EXPECT_NEAR(scope->childAt(tooth)->x(), 3 + 3 * tooth, 1e-9);
        EXPECT_NEAR(scope->childAt(tooth)->rotation(), tooth % 2 == 0 ? -90 : 90, 1e-9);
    }
}

TEST_F(Brushes, AZipWithAPatternDrawsNoSpokesToTheOrigin) {
    const auto list = strokes(2);
    list->translate(100, 100);
    draw(Brush::ZIP | Brush::DOTDASH | Brush::SERRATED, list);
    // The list was moved down by 100, so a line to the origin would pull the top of the bounds up
    // to 0.
    EXPECT_GT(scope->bounds().top(), 80);
    draw(Brush::ZIP | Brush::DOTDASH, list);
    EXPECT_GT(scope->bounds().top(), 80);
}

TEST_F(Brushes, TheNibIsHeldAtTheStoredAngleInRadians) {
    const QPointF edge = draw(Brush::CALLIGRAPHY, strokes(10)).stamps()[50].nibEdge;
    // The edge is 7.2 along the direction 0.851, -0.525, then shifted by 0.318 on both axes, which
    // gives about 5.81, -3.46. Ink therefore reaches y = 2.5 but not y = 5.
    EXPECT_NEAR(edge.x(), 0.851 * 7.2 - 0.318, 0.01);
    EXPECT_NEAR(edge.y(), -0.525 * 7.2 + 0.318, 0.01);
    EXPECT_EQ(colourAt(100, 2.5), 0);
    EXPECT_EQ(colourAt(100, 5), PAPER);
}

TEST_F(Brushes, BothEndsOfANibMarkTakeTheWidthOfItsOwnSample) {
    // Sample 100, at x = 150, is the last of the first line; the second line is eight times as wide.
    const auto list = strokes(5);
    // Entry 0 is the move and entry 1 the first line, so this widens the second line alone.
    list->line_width[2] = 40;
    draw(Brush::CALLIGRAPHY, list);
    // From halfway between samples 100 and 101, out along the nib of width 40.
    const QPointF nib(23.23, -13.86);
    const auto inkAt = [&](double along) {
        const QPointF point = QPointF(150.75, 0) + along * nib;
        QImage image(9, 9, QImage::Format_ARGB32_Premultiplied);
        image.fill(0);
        // Enlarges the drawing 16 times and puts the point in the middle of pixel 4, 4, so that
        // one pixel covers a sixteenth of a unit. An along of 1 is the tip of the nib.
        rasterise(*scope, image, QTransform(16, 0, 0, 16, 4.5 - 16 * point.x(), 4.5 - 16 * point.y()));
        return qAlpha(image.pixel(4, 4));
    };
    EXPECT_EQ(inkAt(0.3), 255);
    // With width 5 at one end and 40 at the other, the mark would reach about (0.125 + 1) / 2 =
    // 0.56 here, short of 0.85.
    EXPECT_EQ(inkAt(0.85), 255) << "the narrow sample before would leave this out";
    EXPECT_EQ(inkAt(1.15), 0);
}

TEST_F(Brushes, ThePlotterDrawsWithTheBrushAloneAndOnlyAsFarAsItHasCome) {
    const auto plotter = stage->add<DrawPath>();
    const Sprite& marks = *plotter->container();
    settings.brush = Brush::ZIP;
    plotter->draw({.commands = strokes(80), .brush = settings, .targetTime = 10'000});
    clock.advance(3000);
    // The first line holds the teeth at 3 to 147, which makes 49. Drawing it again on later frames
    // must not add them twice.
    EXPECT_EQ(marks.numChildren(), 49) << "the first line is drawn early, on frame after frame";
    // A plain stroke of width 80 under the teeth would be far higher than this.
    EXPECT_LT(marks.height(), 25);
    clock.advance(7000);
    EXPECT_EQ(marks.numChildren(), 99);

    // Without a brush the same plotter drops the teeth and draws the plain stroke at its full
    // width.
    plotter->draw({.commands = strokes(80)});
    EXPECT_EQ(marks.numChildren(), 0);
    EXPECT_EQ(marks.height(), 80);
}

TEST_F(Brushes, APlotThatCannotBeSampledDrawsNothingAndStillEnds) {
    settings.brush = Brush::WOBBLY;
    for (const double scale : {0.0, -1.0, 1e9, std::numeric_limits<double>::infinity(), std::nan("")}) {
        // A new plotter for each scale, so that nothing drawn or announced before can count for
        // the next one.
        const auto plotter = stage->add<DrawPath>();
        const EventCount done(*plotter, DrawPath::ALL_DONE);
        settings.theScale = scale;
        plotter->draw({.commands = strokes(2), .brush = settings, .targetTime = 200});
        clock.advance(400);
        EXPECT_EQ(done.count, 1) << scale;
        EXPECT_EQ(plotter->bounds(), QRectF()) << scale;
    }
}

} // namespace
} // namespace qm
