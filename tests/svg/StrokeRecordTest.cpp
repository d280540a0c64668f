/*
 * Checks the stroke records that shapes leave in the viewer, with their outlines, widths, colours,
 * positions and order, and then how the viewer fills, strokes, stops, suspends and completes.
 * Tests either call render(), which runs to rest, or start() followed by a set number of clock
 * frames when the state between ticks matters. The options are handed to the viewer as it is
 * built, so they must be set before either call.
 */
#include "svg/SvgTest.h"

namespace qm {
namespace {

using testing::DoubleNear;
using testing::Pointwise;
using StrokeRecords = SvgTest;

TEST_F(StrokeRecords, EachShapeGivesItsOutlines) {
    struct Outline {
        std::string codes;
        std::vector<double> data;
    };
    // Straight sides get an extra point at their middle, and a rect gives one record for each
    // side. An empty path still gives a record, but a shape without size, an odd number of polygon
    // values or a line inside an a element gives none. Units fall away, so 40mm is 40.
    const std::vector<std::pair<QString, std::vector<Outline>>> cases{
        {"<path d='M10 10 L20 20'/>", {{"ML", {10, 10, 20, 20}}}},
        {"<path d=' '/><path/>", {{"", {}}}},
        {"<line x2='10' y2='20'/>", {{"MLL", {0, 0, 5, 10, 10, 20}}}},
        {"<RECT x='10' y='20' width='30' height='40mm'/>",
         {{"MLL", {10, 20, 25, 20, 40, 20}},
          {"MLL", {40, 20, 40, 40, 40, 60}},
          {"MLL", {40, 60, 25, 60, 10, 60}},
          {"MLL", {10, 60, 10, 40, 10, 20}}}},
        {"<rect width='9' height='9' ry='0'/><circle r='0'/><ellipse rx='4'/>", {}},
        {"<polyline points='1,2 3-4'/><polygon points='0,0 10,0\n10,10'/>",
         {{"ML", {1, 2, 3, -4}}, {"MLLL", {0, 0, 10, 0, 10, 10, 0, 0}}}},
        {"<polygon points='1 2 3 4 5'/><polyline/><a><line/></a>", {}},
        {"<line x1='50%' y1='50%' x2='50%' y2='50%'/>", {{"MLL", {400, 384, 400, 384, 400, 384}}}},
    };
    for (const auto& [content, outlines] : cases) {
        SCOPED_TRACE(content.toStdString());
        // The width of 800 makes 50% come to 400 across, while the height stays at its default of
        // 768 and gives 384.
        render(content, "width='800'");
        // Stops the test on a wrong count, before the loop indexes past the records.
        ASSERT_EQ(records().size(), outlines.size());
        for (std::size_t i = 0; i < outlines.size(); ++i) {
            EXPECT_EQ(codesOf(records()[i].path), outlines[i].codes) << i;
            EXPECT_EQ(records()[i].path.data, outlines[i].data) << i;
        }
    }
}

TEST_F(StrokeRecords, RoundShapesRunUpwardsFromTheirRightmostPoint) {
    render("<circle cx='50' cy='50' r='10'/><ellipse cx='50px' cy='50' rx='10%' ry='10'/>", "width='100'");
    ASSERT_EQ(records().size(), 2);
    const std::vector<double>& data = records()[0].path.data;
    // One move and eight quadratics make 2 + 8 * 4 = 34 numbers.
    ASSERT_EQ(data.size(), 34);
    EXPECT_EQ(codesOf(records()[0].path), "MQQQQQQQQ");
    // Coordinates are rounded to thousandths: the first control point is 50 - 10 * tan(22.5°) =
    // 45.857864, stored as 45.858. The tolerance is far finer than that, so a change in rounding
    // fails here.
    EXPECT_THAT(std::vector(data.begin(), data.begin() + 10),
                Pointwise(DoubleNear(1e-9), {60., 50., 60., 45.858, 57.071, 42.929, 54.142, 40., 50., 40.}));
    EXPECT_THAT(std::vector(data.end() - 4, data.end()),
                Pointwise(DoubleNear(1e-9), {60., 54.142, 60., 50.}));
    EXPECT_EQ(records()[1].path.data, data);
    EXPECT_EQ(records()[1].path.commands, records()[0].path.commands);
}

TEST_F(StrokeRecords, CarryWidthColourAndAlphaInTheShapesOwnUnits) {
    // Without a stroke the width is 0, but a given opacity still shows as alpha. The style wins
    // over the attribute, and currentColor takes the color attribute. The width stays 4 under
    // scale(3), since it is not converted to viewer units. An unreadable colour becomes 0 and
    // keeps its stroke, while a hidden shape leaves a record of zeros.
    const std::vector<std::tuple<QString, double, double, double>> cases{
        {"", 0, 0, 0},
        {"opacity='0.5'", 0, 0, 0.5},
        {"stroke='red' stroke-opacity='0.3'", 1, 0xFF0000, 0.3},
        {"stroke='blue' style='stroke:currentColor;stroke-width:4px' color='lime' transform='scale(3)'", 4,
         0x00FF00, 1},
        {"stroke='nonsense'", 1, 0, 1},
        {"stroke='red' visibility='hidden'", 0, 0, 0},
    };
    for (const auto& [attributes, width, colour, alpha] : cases) {
        SCOPED_TRACE(attributes.toStdString());
        render("<path d='M1 1h5' " + attributes + "/>");
        EXPECT_EQ(records().at(0).lineWidth, width);
        EXPECT_EQ(records().at(0).lineColour, colour);
        EXPECT_EQ(records().at(0).lineAlpha, alpha);
    }
}

TEST_F(StrokeRecords, AreInViewerCoordinates) {
    // A viewBox of 100 by 100 in the default 1024 by 768 is scaled by 7.68 and moved right by 128,
    // so 50 lands on 512. A path's own rotate and x apply inside its transform: (1, 0) turns to
    // (0, 1), moves to (10, 1) and doubles to (20, 2). On a g, x does nothing, and under
    // display='none' even the scale is left out while the record remains.
    const std::vector<std::tuple<QString, QString, QPointF>> cases{
        {"", "<g transform='translate(100)' x='7'><path d='M1 2h1' transform='scale(2)'/></g>", {102, 4}},
        {"viewBox='0 0 100 100'", "<path d='M50 50h1'/>", {512, 384}},
        {"viewBox='0,0,100,50' width='200' height='200'", "<path d='M10 10h1'/>", {20, 70}},
        {"", "<svg x='50%' width='10' height='10' viewBox='0 0 1 1'><path d='M1 1h1'/></svg>", {522, 10}},
        {"", "<path d='M1 0h1' x='10' rotate='90' transform='scale(2)'/>", {20, 2}},
        {"", "<g display='none' transform='scale(9)'><path d='M1 2h1'/></g>", {1, 2}},
    };
    for (const auto& [root, content, start] : cases) {
        render(content, root);
        EXPECT_EQ(starts(), Points{start}) << content.toStdString();
    }
}

TEST_F(StrokeRecords, ComeBreadthFirstOneLevelATick) {
    start("<g><path d='M1 1h1'/></g><defs><path d='M2 2h1'/></defs><path d='M3 3h1'/>"
          "<path d='M4 4h1' display='none'/>");
    clock.frames(2);
    // After two ticks only the top level has been drawn. The nested paths follow one tick later,
    // so a shape that stands last in the document can come first in the records.
    EXPECT_EQ(starts(), (Points{{3, 3}}));
    EXPECT_EQ(completions, 0);
    clock.frames();
    // Content of defs makes a record too, whereas a path that itself has display='none' makes
    // none.
    EXPECT_EQ(starts(), (Points{{3, 3}, {1, 1}, {2, 2}}));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(clock.idle());
}

TEST_F(StrokeRecords, TopLeftTakesEveryReadablePointLessHalfItsWidth) {
    render("<rect rx='1' width='5' height='5'/>");
    EXPECT_FALSE(viewer->topLeft);
    render(
        "<path d='M'/><path d='M10 30 L20 40' stroke='red' stroke-width='4'/><path d='M50 50Q60 5 70 50'/>");
    // The two numbers come from different paths: x is 10 less half the stroke width of 4, and y is
    // the control point at 5, though the curve itself never rises that far. The path without a
    // readable point is passed over.
    EXPECT_EQ(viewer->topLeft, QPointF(8, 5));
}

using Viewer = SvgTest;

TEST_F(Viewer, OutlineModeWhitensFillsAndForcesColoursAboveZero) {
    const QString content = "<path d='M10 10h80v80h-80z' fill='url(#g)' stroke='red' stroke-width='6'/>"
                            "<linearGradient id='g'><stop/></linearGradient>";
    options = {.outlined = true, .nonWhiteColour = 255};
    render(content);
    // Outline mode paints white in place of the gradient, and the stroke takes the forced colour.
    EXPECT_EQ(picture.pixel(50, 50), WHITE);
    EXPECT_EQ(picture.pixel(50, 10), BLUE);
    ASSERT_EQ(records().size(), 1);
    EXPECT_EQ(records()[0].lineColour, 255);

    // Zero means that no colour is forced, so the stroke keeps its own red.
    options.nonWhiteColour = 0;
    render(content);
    EXPECT_EQ(picture.pixel(50, 10), RED);
}

TEST_F(Viewer, FillsFollowTheirRuleOpacityAndVisibility) {
    // Both squares run the same way round, so the default rule fills the inner one and evenodd
    // leaves it open. A reference to a missing gradient paints nothing instead of falling back to
    // black. The alphas multiply: 0.5 * 0.4 * 255 = 51, or 0x33.
    const std::vector<std::pair<QString, QRgb>> cases{
        {"", BLACK},
        {"fill='RGB(0,0,255)'", BLUE},
        {"fill-rule='evenodd'", CLEAR},
        {"fill='none' pointer-events='all'", CLEAR},
        {"fill='currentColor'", CLEAR},
        {"visibility='hidden'", CLEAR},
        {"fill='url(#missing)'", CLEAR},
        {"fill='rgba(0,0,0,0.5)' fill-opacity='0.4'", 0x33000000},
    };
    for (const auto& [attributes, colour] : cases) {
        render("<path d='M0 0h90v90h-90zM20 20h50v50h-50z' " + attributes + "/>");
        EXPECT_EQ(picture.pixel(50, 50), colour) << attributes.toStdString();
        // The bounds hold for unpainted shapes as well, so layout does not depend on the fill.
        EXPECT_EQ(viewer->bounds(), QRectF(0, 0, 90, 90));
    }
}

TEST_F(Viewer, OnlyPlainRectanglesCarryAHairline) {
    // Neither rect has a stroke or a fill. The half unit offset centres a one pixel line on row
    // 10, so a hairline would show there almost at full strength.
    render("<rect x='10.5' y='10.5' width='20' height='20' fill='none'/>"
           "<rect x='50.5' y='10.5' width='20' height='20' rx='2' fill='none'/>");
    EXPECT_GT(qAlpha(picture.pixel(20, 10)), 200);
    EXPECT_EQ(picture.pixel(60, 10), CLEAR);
}

TEST_F(Viewer, JoinsAreRoundUnlessAStyleAsksForExactShapes) {
    const QString corner = "<path d='M20 80V20H80' fill='none' stroke='red' stroke-width='20' "
                           "stroke-linejoin='miter'/>";
    render(corner, "shape-rendering='crispEdges'");
    // The outer corner is at (10, 10). The middle of this pixel is about 12 from the bend at (20,
    // 20), so a round join with radius 10 misses it and a mitre covers it.
    EXPECT_EQ(picture.pixel(11, 11), CLEAR);
    render(corner, "style='shape-rendering:crispEdges'");
    EXPECT_EQ(picture.pixel(11, 11), RED);
}

TEST_F(Viewer, KillAndASecondDocumentStopTheWholeOldTree) {
    const QString content = "<path d='M1 1h1'/><g><path d='M0 0h1'/></g>";
    start(content);
    clock.frames(2);
    viewer->kill();
    EXPECT_TRUE(clock.idle());
    // Two ticks have drawn the first path but not the nested one, and killing the viewer keeps the
    // record already made.
    EXPECT_EQ(records().size(), 1);
    EXPECT_EQ(viewer->numChildren(), 1);
    EXPECT_FALSE(viewer->xml());

    start(content);
    clock.frames(2);
    viewer->setXml(documentOf("<path d='M5 5h1'/>"));
    settle();
    // The second document clears the old records, and settle() has just shown that the abandoned
    // one never completed.
    EXPECT_EQ(starts(), (Points{{5, 5}}));
    // The corner is carried over from the first document, since 1 is less than 5. It would be (0,
    // 0) if the old nested path had still been drawn.
    EXPECT_EQ(viewer->topLeft, QPointF(1, 1));
    EXPECT_EQ(viewer->numChildren(), 1);
}

TEST_F(Viewer, MayBeDroppedByWhoeverHearsOfItsCompletion) {
    // A gradient fill can add a record after completion, so the viewer may go away while it still
    // has work to come. start() has already subscribed its own handler, which uses viewer.
    // settle() touches only the clock and the count, and so works without one.
    start("<path d='M0 0h9v9' fill='url(#g)'/><linearGradient id='g'><stop/></linearGradient>");
    const Subscription drop = viewer->on(SVGViewer::COMPLETE, [this] { viewer.reset(); });
    settle();
}

TEST_F(Viewer, RenderingWaitsWhileItIsSuspended) {
    start("<line/>");
    viewer->isSuspended = true;
    clock.frames(5);
    // Ticks pass without drawing anything while the viewer is suspended; the settle() below then
    // expects the normal single completion.
    EXPECT_TRUE(records().empty());
    viewer->unSuspendNow();
    settle();
}

} // namespace
} // namespace qm
