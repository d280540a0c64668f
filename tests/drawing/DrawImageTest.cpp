/*
 * Tests single element views: how they rasterise their picture, reveal it, report the end and
 * follow their record. Some tests load elements into the canvas and read colours from the stage;
 * others build a view on its own, wait until it is prepared and draw it with the canvas's hand.
 * The order of the two end events matters, so they are gathered in one list.
 */
#include "drawing/FolioTest.h"
#include "drawing/element/ElementPropertiesFactory.h"

namespace qm {
namespace {

constexpr Rgb RED = 0xFF0000, WHITE = 0xFFFFFF;

class ElementView : public FolioTest {
protected:
    DrawImagePtr prepared(const Attributes& attributes, bool forText = false, bool newImage = false) {
        const ElementPropertiesPtr properties = ElementPropertiesFactory::build(elementXml(attributes));
        // Set before the view is created, because the size of the bitmap depends on it.
        properties->newImage = newImage;
        DrawImagePtr made = DrawImage::create(properties, {.forText = forText});
        made->prepare();
        EXPECT_TRUE(clock.runUntil([&] { return made->prepared(); }, 1000));
        return made;
    }

    QStringList endEventsOf(const DrawImagePtr& element, RevealOptions options) {
        QStringList events;
        // Listening has to begin before draw, which can send both events before it returns.
        const Subscriptions listeners = listenForTheEnd(*element, events);
        element->draw(canvas->hand(), options);
        clock.advance(5000);
        return events;
    }

    // The listeners keep a reference to the list, so it must outlive the subscriptions returned
    // here.
    static Subscriptions listenForTheEnd(DrawImage& element, QStringList& events) {
        Subscriptions listeners;
        listeners += element.on(DrawImage::END_MANUAL_DRAW, [&events] { events << "hand"; });
        listeners += element.on(DrawImage::FINISHED_DRAWING, [&events] { events << "finished"; });
        return listeners;
    }
};

TEST_F(ElementView, APictureIsUncoveredAlongItsStrokesUnderThePen) {
    // Away from the origin, and rasterised at another scale, so that mask and bitmap must both allow for it.
    const QString picture = barPicture().replace("<path", R"x(<path transform="translate(300 -200)")x");
    load({{{"drawingXML", picture},
           {"theScale", "2"},
           {"filters", R"(<filters><filter blurX="8"/></filters>)"}}});
    canvas->run();
    EXPECT_EQ(colourAt({-80, 0}), WHITE);

    clock.advance(1030);
    // The origin of the drawing hand is the tip of the pen, so converting it into the view's
    // coordinates gives the point being drawn.
    const QPointF pen = view().globalToLocal(canvas->hand()->drawingHand()->localToGlobal({}));
    // Just over half of the 2000 ms has passed, so the pen is near the middle of the bar. The
    // stroke uncovers about 50 around it: 45 ahead is red and 55 ahead is still paper.
    EXPECT_NEAR(pen.x(), -2.5, 4);
    EXPECT_NEAR(pen.y(), -2.5, 1);
    // The hand would otherwise cover the pixels that are read next.
    canvas->hand()->hideHand();
    EXPECT_EQ(colourAt(pen + QPointF(45, 0)), RED);
    EXPECT_EQ(colourAt(pen + QPointF(55, 0)), WHITE);
    EXPECT_EQ(colourAt({-98, 0}), RED);

    clock.advance(1100);
    EXPECT_EQ(colourAt({90, 0}), RED);
    // At scale 2 the bitmap of 105 by 55 covers 210 by 110; the blur adds 11 in each direction.
    EXPECT_EQ(view().trueBounds(), QRectF(-110.5, -60.5, 221, 121));
}

TEST_F(ElementView, TheBitmapFollowsTheScaleThatTheRecordAsksFor) {
    const auto size = [](const DrawImagePtr& element) { return element->originalDrawing()->image().size(); };
    // The picture of 100 by 50 is scaled first and 5 is added afterwards: text doubles it to 205
    // by 105, and a new image with a target of 600 is six times as large, 605 by 305. A target of
    // -1 ignores theScale, and an enormous scale leaves a single blank pixel.
    EXPECT_EQ(size(prepared({})), QSize(105, 55));
    EXPECT_EQ(size(prepared({}, true)), QSize(205, 105));
    EXPECT_EQ(size(prepared({{"targetHeight", "600"}}, false, true)), QSize(605, 305));
    EXPECT_EQ(size(prepared({{"targetHeight", "-1"}, {"theScale", "3"}})), QSize(105, 55));
    EXPECT_EQ(size(prepared({{"theScale", "1e6"}})), QSize(1, 1));
    EXPECT_TRUE(logged("prepDone: blank bitmap : "));
}

TEST_F(ElementView, AnAutomaticTimeFollowsTheNumberOfCommands) {
    // The times agree with 50 ms a command, rounded up to the next 500 and kept between 3000 and
    // 15,000: 61 commands give 3050 and so 3500, while 400 would give 20,000.
    for (const auto& [commands, time] : {std::pair{2, 3000}, {61, 3500}, {71, 4000}, {400, 15'000}}) {
        const auto element = prepared({{"targetTime", "-1"}, {"drawingXML", barPicture(commands)}});
        EXPECT_EQ(element->properties()->targetTime(), time);
    }
    const auto unstroked =
        prepared({{"targetTime", "-1"}, {"drawingXML", R"(<svg><path d="M0 0H9V9Z"/></svg>)"}});
    EXPECT_TRUE(unstroked->properties()->drawDetail);
    EXPECT_EQ(unstroked->properties()->targetTime(), 3000);
}

TEST_F(ElementView, TheEndIsReportedOnceAndInOrder) {
    EXPECT_EQ(endEventsOf(prepared({}), {}), QStringList({"hand", "finished"}));
    EXPECT_EQ(endEventsOf(prepared({{"drawingXML", "<svg/>"}}), {}), QStringList({"hand", "finished"}));
    // A fast draw reverses the order, so a listener cannot count on the hand being done first.
    EXPECT_EQ(endEventsOf(prepared({}), {.fastDraw = true}), QStringList({"finished", "hand"}));

    const auto morph = prepared({{"drawStyle", "draw_style_morph"}});
    EXPECT_EQ(endEventsOf(morph, {}), QStringList({"hand", "finished"}));
    // The morph has been turned into a normal drawing in the record itself.
    EXPECT_EQ(morph->properties()->drawStyle, "draw_style_normal");
}

TEST_F(ElementView, APictureWithoutStrokesEndsItsRevealInsideDrawOrAtEveryTick) {
    const Attributes unstroked{{"drawingXML", R"(<svg><path d="M0 0H9V9Z"/></svg>)"}, {"targetTime", "2000"}};
    QStringList events;
    const auto realTime = prepared(unstroked);
    Subscriptions listeners = listenForTheEnd(*realTime, events);
    realTime->draw(canvas->hand());
    EXPECT_EQ(events, QStringList({"hand", "finished"}));

    events.clear();
    const auto stepped = prepared(unstroked);
    stepped->slowMode = true;
    // Assigning replaces the first view's subscriptions, so the list now fills from the stepped
    // view alone.
    listeners = listenForTheEnd(*stepped, events);
    stepped->draw(canvas->hand());
    clock.advance(3000);
    EXPECT_TRUE(events.isEmpty());
    stepped->tick(25);
    EXPECT_EQ(events, QStringList({"hand", "finished"}));
    stepped->tick(25);
    // Later ticks repeat the hand's event but not the finish, so a listener must accept the former
    // more than once.
    EXPECT_EQ(events, QStringList({"hand", "finished", "hand"}));
}

TEST_F(ElementView, DrawingAViewWithoutARecordOnlyWarns) {
    const DrawImagePtr empty = DrawImage::create(nullptr, {});
    stage->addChild(empty);
    QStringList events;
    const Subscriptions listeners = listenForTheEnd(*empty, events);
    empty->draw(canvas->hand());
    clock.advance(1000);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(logged("WARNING: properties are null when calling draw"));
}

TEST_F(ElementView, ANewModeBlendsTheViewByItUntilTheRecordsOwnBlendReturns) {
    load({{{"blendMode", "multiply"}}, {{"elementType", "chart"}}});
    // The mode's blend is applied at once, and the picture is prepared again. When that is done,
    // the record's multiply takes over; the chart has no picture to prepare and keeps the mode's
    // blend.
    canvas->setMode(DrawMode::MODE_CHALKBOARD);
    EXPECT_EQ(view(0).blendMode(), BlendMode::Invert);
    EXPECT_EQ(view(1).blendMode(), BlendMode::Invert);
    ASSERT_TRUE(clock.runUntil([this] { return view(0).prepared(); }, 1000));
    EXPECT_EQ(view(0).blendMode(), BlendMode::Multiply);
    EXPECT_EQ(view(1).blendMode(), BlendMode::Invert);
}

TEST_F(ElementView, ColourEffectsAndTheRecordsChangesShow) {
    load({{{"colourEffect", "1"}, {"textColour", "255"}},
          {{"colourEffect", "3"}, {"textColour", "65280"}},
          {{"colourEffect", "4"}}});
    EXPECT_EQ(colourAt({}, 0), 0x0000FF);
    EXPECT_EQ(colourAt({}, 1), 0x00FF00);
    EXPECT_NEAR(qGreen(colourAt({}, 2)), 128, 2);
    // The record's setter alone has to reach the view, as nothing is loaded or prepared again
    // here.
    record(1).setTextColour(0x123456);
    EXPECT_EQ(colourAt({}, 1), 0x123456);
}

TEST_F(ElementView, ItTurnsAboutItsCentreAndMovesInItsRecord) {
    load({{{"rotation", "90"}, {"flipHoriz", "yes"}, {"scalesX", "2"}, {"currentPosX", "500"}}});
    // The bitmap is 105 * 2 = 210 wide and 55 high, and a quarter turn swaps the two. About the
    // centre (500, 0) the left edge is 500 - 27.5 = 472.5 and the top is -105; flipping changes
    // neither.
    EXPECT_EQ(view().trueBounds(), QRectF(472.5, -105, 55, 210));
    EXPECT_FALSE(canvas->changes());
    // Moving the view writes through to the record and marks the canvas as changed, which loading
    // did not.
    view().setY(7);
    EXPECT_EQ(record().currentPos, QPointF(500, 7));
    EXPECT_TRUE(canvas->changes());
}

} // namespace
} // namespace qm
