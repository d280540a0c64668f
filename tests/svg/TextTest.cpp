/*
 * Checks how SVG text becomes text fields or, with an SVG font, glyph shapes that leave stroke
 * records. Positions are compared through baseline(), which turns a point on a field's first line
 * into global coordinates, so margin and scale are included. Tests that change an attribute call
 * settle() and then fetch the fields again.
 */
#include "runtime/Device.h"
#include "runtime/text/TextField.h"
#include "svg/SvgTest.h"

namespace qm {
namespace {

class SvgText : public SvgTest {
protected:
    // Looks only at the direct children of the node's sprite, so the text of a tspan is found
    // under its own id. The pointers do not own the fields and should not be kept past an update.
    std::vector<TextField*> fieldsOf(const QString& id) const {
        std::vector<TextField*> fields;
        for (const DisplayObjectPtr& child : node(id).drawSprite()->children()) {
            if (auto* field = dynamic_cast<TextField*>(child.get()))
                fields.push_back(field);
        }
        return fields;
    }

    /// The point of the baseline that lies at this part of the text's width.
    static QPointF baseline(const TextField& field, double part = 0) {
        // The margin and the ascent are in the field's own units, and localToGlobal() then applies
        // its scale. A part of 0 is the start of the text, 0.5 its middle and 1 its end.
        const LineMetrics line = field.lineMetrics(0);
        return field.localToGlobal({TextField::MARGIN + line.width * part, TextField::MARGIN + line.ascent});
    }

    /// Its "a" is 500 units wide and begins at (100, 200); it has no other glyph.
    const QString font = "<defs><font horiz-adv-x='500'><font-face font-family='Own' units-per-em='1000'/>"
                         "<glyph unicode='a' d='M100 200h300v300h-300z'/></font></defs>";
};

TEST_F(SvgText, EachPositionStartsAChunk) {
    render("<text id='t' x='10,20 30' y='50'>Hello</text><text id='y' x='5' y='10 20'>ab</text><text "
           "id='none'/>");
    const auto fields = fieldsOf("t");
    ASSERT_EQ(fields.size(), 3);
    // Three positions split the text into H, e and the rest, because the last chunk takes all
    // remaining letters.
    EXPECT_EQ(fields[2]->text(), "llo");
    EXPECT_EQ(baseline(*fields[0]), QPointF(10, 50));
    EXPECT_EQ(baseline(*fields[2]), QPointF(30, 50));
    // With no second x the next chunk starts where the one before ends, and only y moves, from 10
    // to 20.
    EXPECT_EQ(baseline(*fieldsOf("y").at(1)), baseline(*fieldsOf("y").at(0), 1) + QPointF(0, 10));
    EXPECT_TRUE(fieldsOf("none").empty());
    EXPECT_TRUE(records().empty());
}

TEST_F(SvgText, PositionsWithAUnitOrAPercentageDrawWhereTheirNumberDoes) {
    // Units are dropped without conversion, so 10pt and 10px are both 10. Percentages refer to the
    // default 1024 by 768: 10% is 102.4 across and 5% is 38.4 down.
    const std::vector<std::pair<QString, Points>> cases{
        {"<text id='t' x='10px' y='50'>ab</text>", {{10, 50}}},
        {"<text id='t' x='10' y='50px'>ab</text>", {{10, 50}}},
        {"<text id='t' x='10%' y='50'>ab</text>", {{102.4, 50}}},
        {"<text id='t' x='10 30px' y='50'>ab</text>", {{10, 50}, {30, 50}}},
        {"<text id='t' x='10%,20%' y='5% 10pt'>ab</text>", {{102.4, 38.4}, {204.8, 10}}},
        {"<text x='10px' y='20%'>A<tspan id='t' x='40' y='60mm'>B</tspan></text>", {{40, 60}}},
    };
    for (const auto& [content, baselines] : cases) {
        SCOPED_TRACE(content.toStdString());
        render(content);
        const auto fields = fieldsOf("t");
        ASSERT_EQ(fields.size(), baselines.size());
        for (std::size_t i = 0; i < fields.size(); ++i)
            EXPECT_EQ(baseline(*fields[i]), baselines[i]) << i;
    }
}

TEST_F(SvgText, FieldsTakeTheirAnchorAndFormatEvenInOutlineMode) {
    Device::current().screenDpi = 144;
    options.outlined = true;
    render("<g text-anchor='end' font-size='12pt' font-weight='400' fill='rgba(255,0,0,1)'>"
           "<text id='end' x='90' y='40' font-family=\"'DejaVu Sans'\">\n  two\n  words\n</text></g>"
           "<text id='middle' x='50' y='80' text-anchor='middle'>x</text>");
    const TextField& field = *fieldsOf("end").at(0);
    EXPECT_EQ(field.text(), "two words");
    // The text is set at size 100 and scaled to fit: 12pt at 144 dots an inch is 24 pixels, hence
    // the scale of 0.24. A weight of 400 counts as bold here, and the colour survives outline
    // mode.
    EXPECT_EQ(field.format(),
              (TextFormat{.font = "DejaVu Sans", .size = 100, .colour = 0xFF0000, .bold = true}));
    EXPECT_DOUBLE_EQ(field.scaleX(), 0.24);
    EXPECT_EQ(baseline(field, 1), QPointF(90, 40));
    EXPECT_EQ(baseline(*fieldsOf("middle").at(0), 0.5), QPointF(50, 80));
}

TEST_F(SvgText, SpansStandAtTheirOwnPlaceOrTheirParentsAndAreMadeOnce) {
    render("<text id='t' x='10' y='20'>A<tspan id='own' x='40' y='60'>B</tspan><tspan "
           "id='bare'>D</tspan>C</text>");
    node("t").setAttribute("fill", "red");
    settle();
    ASSERT_EQ(fieldsOf("t").size(), 1);
    // Letters on both sides of the spans join in one field, in which the spans leave no gap.
    EXPECT_EQ(fieldsOf("t")[0]->text(), "AC");
    // The update draws the text again, and the spans must be reused for it, or there would be
    // four.
    EXPECT_EQ(node("t").svgChildren().size(), 2);
    EXPECT_EQ(baseline(*fieldsOf("own").at(0)), QPointF(40, 60));
    EXPECT_EQ(baseline(*fieldsOf("bare").at(0)), QPointF(10, 20));
    EXPECT_EQ(fieldsOf("bare")[0]->format().colour, 0xFF0000);
}

TEST_F(SvgText, AnSvgFontReplacesTheFieldsWithGlyphsThatMakeRecords) {
    render("<text id='t' x='10' y='60' font-family='Own' font-size='50' fill='red' stroke='red' "
           "stroke-width='0.5'>a?a</text>" +
           font);
    EXPECT_TRUE(fieldsOf("t").empty());
    // The first record is the glyph's own outline in the font. Size 50 over 1000 units scales by
    // 0.05 and turns y upwards: 10 + 5 = 15 and 60 - 10 = 50. The unknown letter takes no room, so
    // the second glyph is one advance of 25 further on.
    EXPECT_EQ(starts(), (Points{{100, 200}, {15, 50}, {40, 50}}));
    EXPECT_EQ(recordsAtCompletion, 3);
    // The width is converted with 1024 over the font size, not with the font's 1000 units, and
    // comes to 10.24.
    EXPECT_DOUBLE_EQ(records()[1].lineWidth, 0.5 * 1024 / 50);
    EXPECT_EQ(picture.pixel(47, 42), RED);

    node("t").setAttribute("text-anchor", "middle");
    settle();
    // The two advances make 50, so centring moves the text left by 25, from 40 to 15. The glyph
    // then covers 15 to 30 and leaves the pixel at 47 clear.
    EXPECT_EQ(starts().back(), QPointF(15, 50));
    EXPECT_EQ(node("t").svgChildren().size(), 2);
    EXPECT_EQ(paint().pixel(47, 42), CLEAR);
}

TEST_F(SvgText, TheMissingGlyphStandsInForOthers) {
    // The copy is needed because replace() changes the string it is called on, and font is const.
    render(QString(font).replace("</font>", "<missing-glyph horiz-adv-x='100' d='M0 0h1'/></font>") +
           "<text font-family='Own' font-size='100'>?a</text>");
    EXPECT_THAT(starts(), testing::IsSupersetOf(Points{{0, 0}, {20, -20}}));
}

} // namespace
} // namespace qm
