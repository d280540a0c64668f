/*
 * Checks how a text record is laid out as glyph views, written glyph by glyph within its target
 * time, and kept up to date when the record is edited. show() builds a fresh view of the shared
 * record and waits for it to settle; write() then sets the time and starts the drawing. The tests
 * read positions, times and visibility from the glyphs of the view's DrawText, and count
 * FINISHED_DRAWING in `finished`. A test that changes the font or the record does so before
 * show(), unless the edit itself is under test.
 */
#include "common/ui/utilities/SupportLog.h"
#include "drawing/DrawCanvas.h"
#include "drawing/view/TextContent.h"
#include "fontTools/QMFontList.h"
#include "support/AppTest.h"

namespace qm {
namespace {

using testing::ElementsAre;

FontCharacter glyph(char code, double width, double kerning = 0, double overhang = 0) {
    const QString drawing =
        R"(<svg><path d="M0 0L10 0L20 0L20 20L0 20" fill="none" stroke="#000" stroke-width="8"/></svg>)";
    FontCharacter made(code, *XmlElement::parse(drawing), width, 20);
    made.offset = {kerning, 7};
    made.overhang = overhang;
    return made;
}

class DrawTextTest : public AppTest {
protected:
    // The last used font is static and would outlive the test that set it.
    ~DrawTextTest() override { QMFontList::lastUsedFont = nullptr; }

    /// Prepares a view of `record` with that text.
    void show(const QString& text, const QString& mode = DrawMode::MODE_DEFAULT) {
        // One record serves one view after another, so its DIParent is cleared before the new text
        // is set and the next view is made.
        record->DIParent.reset();
        record->setDrawingText(text);
        stage->removeChildren();
        view = DrawImage::create(record, {.mode = mode});
        stage->addChild(view);
        view->setPosition(300, 300);
        finished = 0;
        onFinished = view->on(DrawImage::FINISHED_DRAWING, [this] { ++finished; });
        view->prepare();
        // Either outcome ends the wait, so that tests of invalid texts can use this helper too.
        ASSERT_TRUE(clock.runUntil([this] { return view->prepared() || view->invalid(); }));
    }

    void write(double time) {
        record->setTargetTime(time);
        view->hideOriginal();
        view->draw(hand);
    }

    const DrawText& player() const { return view->content<TextContent>()->player(); }

    QRgb inkOfFirstGlyph() const {
        // In the path's own coordinates this point lies on its right side, a stroke 8 wide at x =
        // 20 that runs from y = 0 to 20.
        const QPointF onStroke = player().glyphs()[0]->originalDrawing()->localToGlobal({20, 6});
        return stage->snapshot().pixel(onStroke.toPoint());
    }

    /// Of every glyph, in the order of writing.
    template <class Property>
    auto each(Property property) const {
        std::vector<std::invoke_result_t<Property, const DrawImage&>> values;
        for (const DrawImagePtr& glyph : player().glyphs())
            values.push_back(property(*glyph));
        return values;
    }
    auto places() const {
        // A glyph's position is relative to its parent, so the parent's is added to make glyphs of
        // different lines comparable.
        return each([](const DrawImage& glyph) { return glyph.position() + glyph.parent()->position(); });
    }
    auto times() const {
        return each([](const DrawImage& glyph) { return glyph.properties()->targetTime(); });
    }
    // A glyph stays hidden until its turn comes, so the visible ones are those begun or done.
    int started() const { return std::ranges::count(each(std::mem_fn(&DrawImage::hidden)), false); }

    QMFontPtr font = std::make_shared<QMFont>(
        "Test", std::vector{glyph('A', 40, 5), glyph('B', 40, 5, 3), glyph('N', 10.6), glyph('W', 20)});
    ElementPropertiesPtr record = std::make_shared<ElementProperties>(ElementProperties::TYPE_TEXT, "",
                                                                      XmlElement(), "", nullptr, font);
    HandPtr hand = stage->add<Hand>();
    DrawImagePtr view;
    int finished = 0;
    Subscription onFinished;
};

TEST_F(DrawTextTest, GlyphsStandAtAWholeNumberPenLessTheirOverhang) {
    // A moves the pen by 40 + 5 = 45, and B stands at 45 - 3 = 42. The space and the tab are each
    // worth 25: 90 + 25 = 115, then 115 + 45 + 25 = 185. The width 10.6 is cut to 10 at every
    // step, not just in the sum. A small letter takes the capital's glyph, and a character without
    // a glyph takes no room. "\r\n" counts as two breaks of 55 each.
    const std::vector<std::pair<QString, std::vector<QPointF>>> cases{
        {"AB A\tA", {{0, 7}, {42, 7}, {115, 7}, {185, 7}}},
        {"NNNN", {{0, 7}, {10, 7}, {20, 7}, {30, 7}}},
        {"a?a", {{0, 7}, {45, 7}}},
        {"A\r\nA", {{0, 7}, {0, 117}}},
    };
    for (const auto& [text, expected] : cases) {
        show(text);
        EXPECT_EQ(places(), expected) << qPrintable(text);
    }
    EXPECT_DOUBLE_EQ(player().glyphs()[0]->width(), 40);
    EXPECT_DOUBLE_EQ(player().glyphs()[0]->height(), 20);

    record->textSpacing = 4;
    record->textBackwards = true;
    show("AA\nWW");
    // Spacing adds 4 to each step, 49 for A and 24 for W; backwards, the first glyph written
    // stands at the right.
    EXPECT_THAT(places(), ElementsAre(QPointF(49, 7), QPointF(0, 7), QPointF(24, 62), QPointF(0, 62)));
}

TEST_F(DrawTextTest, AnOverhangingFirstGlyphStaysInsideTheBoxThatTheCameraFrames) {
    font->characters.push_back(glyph('J', 30, 0, 12));
    show("JA");
    // J stands 12 to the left of the pen's start, so the box has to begin there and not at 0.
    EXPECT_NEAR(player().glyphs()[0]->boundsIn(*stage).left(), view->trueX(), 0.5);
}

TEST_F(DrawTextTest, LinesAlignWithTheLongest) {
    record->setTextAlign("right");
    show("WWWWW\nWWW");
    EXPECT_EQ(places().at(5).x(), 40);
    // The lines are 100 and 60 wide, which leaves 40 to share out. The view is not shown again: a
    // new alignment must move its glyphs by itself.
    for (const auto& [alignment, x] : {std::pair{"center", 20}, {"", 0}, {"middle", 20}, {"left", 0}}) {
        record->setTextAlign(alignment);
        EXPECT_EQ(places().at(5).x(), x) << alignment;
    }
}

TEST_F(DrawTextTest, TextsThatCannotBeDrawnAreInvalidAndKeepTheirTime) {
    font->characters.push_back(glyph('H', 9));
    // A hundred of these together exceed the size limit, while the text itself is of a permitted
    // length.
    font->characters.back().svgXML.setAttribute("id", QString(DrawText::MAX_DRAWING_SIZE / 100, 'x'));
    for (const QString& text :
         {QString(), QString(" \n?"), QString(DrawText::MAX_LENGTH + 1, 'A'), QString(100, 'H')}) {
        show(text);
        EXPECT_TRUE(view->invalid());
    }
    record->setFont(nullptr);
    show("A");
    EXPECT_TRUE(view->invalid());
    EXPECT_EQ(SupportLog::getLog().count("Invalid drawing in drawTextAligned"), 5);

    // An invalid view draws nothing but still lasts its 1000 ms before it reports its end.
    write(1000);
    clock.advance(900);
    EXPECT_EQ(finished, 0);
    clock.advance(200);
    EXPECT_EQ(finished, 1);
}

TEST_F(DrawTextTest, GlyphsThatCannotBeMadeAreNotWaitedFor) {
    font->characters.push_back(glyph('X', std::nan("")));
    font->characters.emplace_back('E', *XmlElement::parse("<svg/>"), 10, 10);
    show("AXEA");
    // X, whose width is not a number, is left out and moves nothing; the empty E keeps its place
    // and its step of 10.
    EXPECT_THAT(places(), ElementsAre(QPointF(0, 7), QPointF(45, 0), QPointF(55, 7)));
    EXPECT_TRUE(SupportLog::getLog().contains("draw: AXEA : "));
    write(400);
    clock.advance(500);
    EXPECT_EQ(finished, 1);
}

TEST_F(DrawTextTest, GiantGlyphsStopAtThePixelCap) {
    font->characters.emplace_back('G', *XmlElement::parse(R"(<svg><rect width="2000" height="2000"/></svg>)"),
                                  9, 9);
    show(QString(200, 'G'));
    EXPECT_TRUE(view->prepared());
    // The glyph that crosses the cap is still added, hence the one on top of the quotient.
    EXPECT_EQ(player().countActualCharacters(), DrawText::MAX_PIXELS / (4005 * 4005) + 1);
}

TEST_F(DrawTextTest, ALateGlyphShortensTheOnesAfterIt) {
    show("AAAA");
    write(4000);
    EXPECT_THAT(times(), testing::Each(1000));
    EXPECT_EQ(view->timeRemaining(), 4000);
    clock.stall(1300);
    clock.runUntil([&] { return started() == 2; });
    // The first glyph ended at about 1300 ms, so three share the 2700 left: 900 each.
    EXPECT_NEAR(times()[1], 900, 15);

    clock.stall(3000);
    clock.frames();
    // The 4000 ms have run out by now, so what is left is shown without any time.
    EXPECT_EQ(times()[3], 0);
    EXPECT_EQ(finished, 1);
}

TEST_F(DrawTextTest, APauseHoldsThePenAndIsTakenFromTheGlyphsAfterIt) {
    show("AAAA");
    write(8000);
    clock.runUntil([&] { return started() == 2; });
    view->pause();
    clock.advance(2000);
    EXPECT_EQ(started(), 2);
    view->resume();
    const double resumed = view->timeRemaining();
    // The second glyph keeps its full time and the two after it still count 2000 each; the pause
    // is settled only when they start.
    EXPECT_NEAR(resumed, times()[1] + 4000, 1);
    const double elapsed = view->elapsedTime();
    EXPECT_NEAR(elapsed, 4000, 1);
    clock.advance(8000 - elapsed + 80);
    EXPECT_EQ(finished, 1);
    // The second glyph ends near 6000 ms, as the pause counts as elapsed. That leaves 2000 for two
    // glyphs, about 1000 each.
    EXPECT_LT(times()[2], 1300);
}

TEST_F(DrawTextTest, ALongTextOfNoTimeAppearsInBatchesThatPauseAndStopWithIt) {
    show(QString(450, 'N'));
    write(0);
    const int firstBatch = started();
    EXPECT_LE(firstBatch, 201);
    view->pause();
    clock.advance(500);
    EXPECT_EQ(started(), firstBatch);
    view->resume();
    clock.advance(50);
    EXPECT_EQ(started(), firstBatch + 201);
    view->stopAndRemovePath();
    clock.advance(500);
    EXPECT_EQ(finished, 0);

    // In slow mode no timer brings later batches, so the whole text must be there when draw()
    // returns.
    view->slowMode = true;
    write(0);
    EXPECT_EQ(finished, 1);
}

TEST_F(DrawTextTest, AFrameSteppedTextTakesItsTimeInTicksAlone) {
    show("AAAA");
    view->slowMode = true;
    write(4000);
    clock.advance(10'000);
    EXPECT_EQ(started(), 1);
    int ticks = 0;
    for (; finished == 0 && ticks < 1000; ++ticks)
        view->tick(25);
    // 4000 ms at 40 ms a tick make 100 ticks; the bound of 1000 in the loop only keeps a failure
    // from running forever.
    EXPECT_NEAR(ticks, 100, 3);
}

TEST_F(DrawTextTest, ChalkboardTextShowsThoughBothTheTextAndItsGlyphsInvert) {
    stage->graphics().beginFill(0);
    stage->graphics().drawRect(0, 0, 750, 750);
    show("A", DrawMode::MODE_CHALKBOARD);
    // The black stroke must be inverted once in all: twice would leave it black on the black
    // ground.
    EXPECT_EQ(inkOfFirstGlyph(), 0xFFFFFFFF);
}

TEST_F(DrawTextTest, EditsOfTheRecordReachTheGlyphs) {
    show("");
    record->setDrawingText("AAAAAAA");
    EXPECT_EQ(record->targetTime(), 2000);
    ASSERT_TRUE(clock.runUntil([&] { return view->prepared(); }));

    int shown = 0;
    const Subscription bubbled = stage->on(DrawCanvas::SHOW_PROPERTIES, [&] { ++shown; });
    record->setTextColour(0x1060C0);
    record->setTextColour(0x1060C0);
    // Setting the same colour again still raises the event, and it bubbles from the view up to the
    // stage.
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(inkOfFirstGlyph(), 0xFF1060C0);

    const auto narrow = std::make_shared<QMFont>("Narrow", std::vector{glyph('A', 10)});
    record->setFont(narrow);
    EXPECT_EQ(QMFontList::lastUsedFont, narrow);
    // The new font's glyphs take some frames to be made; the seventh then stands at 6 * 10 = 60.
    clock.frames(5);
    EXPECT_EQ(places().back().x(), 60);

    record->setDrawingText("");
    EXPECT_EQ(player().countActualCharacters(), 0);
    EXPECT_EQ(record->targetTime(), 2000);
}

} // namespace
} // namespace qm
