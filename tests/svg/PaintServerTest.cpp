/*
 * Renders small SVG documents and checks gradients, patterns, clips, masks, blurs and group
 * opacity through pixels, stroke records and the values nodes compute. render() builds a new
 * viewer and runs the clock until it is idle, and the completion handler stores picture at that
 * moment. A change made later with setAttribute() therefore needs settle() and then paint(),
 * because picture keeps the earlier image. settle() also expects the completion count to stay at
 * one, so a later update must not complete again.
 */
#include "svg/SvgTest.h"
#include "svg/nodes/EffectNodes.h"
#include "svg/nodes/GradientNodes.h"

namespace qm {
namespace {

/// Red up to the middle and blue from there on.
const QString HALVES = "<stop offset='50%' stop-color='red'/><stop offset='0.5' style='stop-color:blue'/>";

using Gradients = SvgTest;

TEST_F(Gradients, AreInThePictureAtCompletionAndInTheRecordsAfterIt) {
    render("<path d='M20 0h60v9h-60z' fill='url(#g)' fill-opacity='0.1'/><linearGradient id='g'>" + HALVES +
           "</linearGradient>");
    // The shape spans x from 20 to 80, so the stops meet at 50, three pixels from either probe.
    // Both colours are fully opaque although fill-opacity is 0.1: it does not thin a gradient
    // fill.
    EXPECT_EQ(picture.pixel(47, 5), RED);
    EXPECT_EQ(picture.pixel(53, 5), BLUE);
    // The gradient stands after its shape in the document, yet the picture taken at completion
    // already has it. The second record arrives only after completion, so code that counts records
    // must say which moment it means.
    EXPECT_EQ(recordsAtCompletion, 1);
    EXPECT_EQ(records().size(), 2);
}

TEST_F(Gradients, MatricesPlaceTheGradientSquareOnTheShape) {
    struct Case {
        QString gradient, shape;
        /// Where the middle and the right edge of the square land.
        QPointF middle, end;
    };
    const QString userSpace = " gradientUnits='userSpaceOnUse'";
    // Results are in the shape's drawing space. A rect's x and y are taken off: 10 to 110.4 has
    // its middle at 60.2, less the rect's 10.5 gives 49.7. A circle's centre and a path's
    // coordinates are not. For the vertical gradient x1 and x2 only set the direction, so its
    // middle is the box centre 60, not the edge at 110. With fy='75%' the square's right edge
    // turns towards the focus, a quarter of 100 below the centre.
    const std::vector<Case> cases{
        {"linearGradient", "rect x='7' width='100' height='50'", {50, 25}, {100, 25}},
        {"linearGradient x1='1' x2='1' y2='100%'", "path d='M10 20h100v50'", {60, 45}, {60, 70}},
        {"linearGradient x1='10' y1='10' x2='110.4' y2='10'" + userSpace,
         "rect x='10.5' y='10' width='5' height='5'",
         {49.7, 0},
         {99.9, 0}},
        // As drawing programs write them, in fractions of a unit.
        {"linearGradient x1='0.25' x2='0.75' gradientTransform='scale(100)'" + userSpace,
         "rect width='100' height='5'",
         {50, 0},
         {75, 0}},
        {"linearGradient x2='10' gradientTransform='scale(2)'" + userSpace,
         "circle cx='9' r='1'",
         {10, 0},
         {20, 0}},
        {"radialGradient", "circle cx='50.25' cy='50' r='50'", {50.25, 50}, {100.25, 50}},
        {"radialGradient r='0.25' fy='75%'", "polygon points='10 0 210 100'", {110, 50}, {110, 75}},
        {"radialGradient cx='30' cy='40' r='10'" + userSpace, "rect x='5' width='9'", {25, 40}, {35, 40}},
    };
    for (const auto& [gradient, shape, middle, end] : cases) {
        render("<" + gradient + " id='g'/><" + shape + " id='s'/>");
        const QTransform matrix = node("g").as<SVGGradient>()->getMatrix(node("s"));
        // The gradient square is centred on its own origin and reaches 819.2 to the right, so
        // these two points fix its position, size and rotation. The tolerance absorbs rounding in
        // the matrix products.
        EXPECT_LT((matrix.map(QPointF()) - middle).manhattanLength(), 1e-6) << gradient.toStdString();
        EXPECT_LT((matrix.map(QPointF(819.2, 0)) - end).manhattanLength(), 1e-6) << gradient.toStdString();
    }
}

TEST_F(Gradients, TakeStopsFromTheEndOfTheirChainAndValuesFromItsStart) {
    render("<linearGradient id='a' xlink:href='#b' x2='0.2'><stop stop-color='lime'/></linearGradient>"
           "<linearGradient id='b' x2='1' spreadMethod='repeat'>" +
           HALVES + "</linearGradient><path d='M0 0h100v9h-100z' fill='url(#a)'/>");
    // The values come from a, whose x2 of 0.2 makes a period of 20 on the 100 wide shape, and the
    // repeat it lacks comes from b. The stops are those of b, so the lime stop of a shows nowhere.
    for (const int period : {0, 20, 80}) {
        EXPECT_EQ(picture.pixel(period + 5, 5), RED);
        EXPECT_EQ(picture.pixel(period + 15, 5), BLUE);
    }
}

TEST_F(Gradients, PaintStrokesEvenInOutlineMode) {
    options = {.outlined = true, .nonWhiteColour = 0x00FF00};
    render("<radialGradient id='g' gradientUnits='userSpaceOnUse' cx='0' cy='5' r='100'>" + HALVES +
           "</radialGradient><linearGradient id='one'><stop stop-opacity='0.8'/></linearGradient>"
           "<g stroke-width='8'><path d='M0 5h100' stroke='url(#g)'/>"
           "<path d='M0 25h100' stroke='url(#one)' stroke-opacity='0.5'/></g>");
    // The radius is 100 around x = 0, so the colours change at x = 50.
    EXPECT_EQ(picture.pixel(40, 5), RED);
    EXPECT_EQ(picture.pixel(60, 5), BLUE);
    // A single stop paints one flat colour. Its opacity of 0.8 times the stroke's 0.5 is 0.4, and
    // 0.4 of 255 is 102, or 0x66.
    EXPECT_EQ(picture.pixel(50, 25), 0x66000000);
    // The record takes the forced colour even though the picture shows the gradient.
    EXPECT_EQ(records().at(0).lineColour, 0x00FF00);
}

using Patterns = SvgTest;

TEST_F(Patterns, RepeatTheContentOfTheirChainOnWhite) {
    render(
        "<pattern id='content' width='99' height='99'><path id='dot' d='M0 0h6v6h-6z' fill='red'/></pattern>"
        "<pattern id='p' xlink:href='#content' width='20%' height='20' x='10'/>"
        "<pattern id='empty' xlink:href='#content' width='0.5' height='20'/>"
        "<path d='M0 0h100v50h-100z' fill='url(#p)'/><path d='M0 50h100v50h-100z' fill='url(#empty)'/>");
    // Tiles are 20 by 20 and start at x = 10, so the 6 unit dot covers 10 to 16 and again 50 to
    // 56. The point at 3 lies 13 units into the tile before, past its dot, and shows the white
    // ground.
    EXPECT_EQ(picture.pixel(13, 3), RED);
    EXPECT_EQ(picture.pixel(53, 23), RED);
    EXPECT_EQ(picture.pixel(3, 3), WHITE);
    // A tile only half a unit wide paints nothing at all, not even the white.
    EXPECT_EQ(picture.pixel(13, 63), CLEAR);
    // Shown larger, the tile's edges stay sharp.
    QImage enlarged = *Images::create(100, 100);
    rasterise(*viewer, enlarged, QTransform::fromScale(4, 4));
    // At four times the size the dot ends at 16 * 4 = 64, so 62 is still pure red and 65 pure
    // white, with no blended pixels between.
    EXPECT_EQ(enlarged.pixel(62, 12), RED);
    EXPECT_EQ(enlarged.pixel(65, 12), WHITE);

    // The dot belongs to the pattern that p refers to, so this change has to travel through the
    // reference to reach the painted shape.
    node("dot").setAttribute("fill", "blue");
    settle();
    EXPECT_EQ(paint().pixel(53, 23), BLUE);
}

using Effects = SvgTest;

TEST_F(Effects, MasksAndClipPathsClipByTheirSilhouette) {
    const QString content = "<circle cx='20' cy='20' r='10' fill='white' opacity='0.2' stroke='red' "
                            "stroke-width='12'/>";
    for (const auto& [element, property] : {std::pair{"clipPath", "clip-path"}, {"mask", "mask"}}) {
        render(QString("<%1 id='c'>%3</%1><path d='M0 0h90v90h-90z' fill='blue' %2='url( #c )'/>")
                   .arg(element, property, content));
        // The content's opacity of 0.2 does not weaken the clipped shape, and its stroke does not
        // widen the clip: the circle ends 10 from its centre, and the probe 13 away is clear
        // although the stroke would reach 16.
        EXPECT_EQ(picture.pixel(20, 20), BLUE) << element;
        EXPECT_EQ(picture.pixel(33, 20), CLEAR) << element;
        // Two drawn elements give three records. One keeps the stroke width of 12, while the last
        // has none.
        ASSERT_EQ(records().size(), 3);
        EXPECT_EQ(records()[1].lineWidth, 12);
        EXPECT_EQ(records()[2].lineWidth, 0);
    }
}

TEST_F(Effects, AClipPathMovesWithItsShapeAndIsNotWaitedFor) {
    const QString clip = "<g><clipPath id='c'><rect width='10' height='10'/></clipPath></g>";
    const QString shape = "<path id='p' d='M0 0h40v40h-40z' clip-path='url(#c)' transform='translate(50)'/>";
    // The clip path is nested and comes after the shape, so it is not there yet when the shape is
    // drawn. The shape stays whole, even once the document has come to rest.
    render(shape + clip);
    EXPECT_EQ(picture.pixel(70, 20), BLACK);

    render(clip + shape);
    // The clip's 0 to 10 moves with the shape's translation to 50 to 60, so 55 is kept and 70 is
    // cut away.
    EXPECT_EQ(picture.pixel(55, 5), BLACK);
    EXPECT_EQ(picture.pixel(70, 20), CLEAR);
    node("p").setAttribute("clip-path", "");
    settle();
    EXPECT_EQ(paint().pixel(70, 20), BLACK);
}

TEST_F(Effects, TheLastBlurOfAFilterIsScaledByTheTransforms) {
    // Each deviation is multiplied by the scale of its axis and by 1.5: 2 * 3 * 1.5 = 9 across and
    // 2 * 0.5 * 1.5 = 1.5 down. A blur without a deviation counts as 4, which gives 18 and 3. Two
    // values are taken as x and y. An offset, or a blur outside the SVG namespace, yields no
    // filter.
    const std::vector<std::pair<QString, std::vector<BlurFilter>>> cases{
        {"<feGaussianBlur stdDeviation='2'/>", {{9, 1.5, 8}}},
        {"<feGaussianBlur stdDeviation='2'/><feGaussianBlur/>", {{18, 3, 8}}},
        {"<feGaussianBlur stdDeviation='2,4'/>", {{9, 3, 8}}},
        {"<feOffset/><feGaussianBlur xmlns=''/>", {}},
    };
    for (const auto& [primitives, filters] : cases) {
        render("<filter id='f'>" + primitives + "</filter><g transform='scale(3 .5)'><path id='p'/></g>");
        EXPECT_EQ(node("f").as<SVGFilterNode>()->getFilters(node("p")), filters) << primitives.toStdString();
    }
}

TEST_F(Effects, AScaledShapeBlursAsItsEnlargedTwinDoes) {
    const QString drawing = "<filter id='f'><feGaussianBlur stdDeviation='%1'/></filter>"
                            "<path d='M%2 %2h%2v%2h-%2z' filter='url(#f)' transform='scale(%3)'/>";
    render(drawing.arg(4).arg(32).arg(1));
    const QImage enlarged = picture;
    render(drawing.arg(1).arg(8).arg(4));
    // This point is four pixels left of the square's edge at 32, so only a blur can colour it.
    // Without this check two unblurred pictures would pass as equal.
    EXPECT_GT(qAlpha(picture.pixel(28, 48)), 20);
    EXPECT_EQ(picture, enlarged);
}

TEST_F(Effects, AGroupFadesAsOnePicture) {
    render("<g opacity='0.4'><path d='M0 0h9v9h-9z'/><path d='M0 0h9v9h-9z'/></g>");
    // 0.4 of 255 is 102. Fading each path by itself would add up to 1 - 0.6 * 0.6 = 0.64 where
    // they overlap, or about 163.
    EXPECT_NEAR(qAlpha(picture.pixel(5, 5)), 102, 1);
}

} // namespace
} // namespace qm
