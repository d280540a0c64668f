/*
 * Reads element attributes into a record, writes them out again and compares the two, which pins
 * down the stored format. Tables of values cover the full round trip and the treatment of absent
 * or odd input. Further tests check malformed pictures, cloning, filters and the events the
 * setters send. Since read goes through the factory and rewritten through both factory and
 * serializer, a failure in the tables can come from either side.
 */
#include "drawing/FolioTest.h"
#include "drawing/element/ElementPropertiesFactory.h"
#include "drawing/element/ElementPropertiesXmlSerializer.h"

namespace qm {
namespace {

using ElementFormat = AppTest;

ElementPropertiesPtr read(const Attributes& attributes) {
    return ElementPropertiesFactory::build(xmlOf("element", attributes));
}

XmlElement rewritten(const Attributes& attributes) {
    return ElementPropertiesXmlSerializer(*read(attributes)).serialize();
}

TEST_F(ElementFormat, EveryAttributeSurvivesAndKeepsItsPlace) {
    // The list is in the order the serializer writes, and it is compared as a vector, so order
    // counts as well as values. Several values differ on purpose from what an absent attribute
    // gives, such as 7 for pauseTime instead of 500, so a value that was not read would show.
    const std::vector<std::pair<QString, QString>> attributes{
        {"elementType", "drawing"},  {"descName", "cat.svg"},
        {"drawingText", "a\nb"},     {"elementID", "4294967295"},
        {"drawingXML", "<svg/>"},    {"customHandMD5", "default_zip"},
        {"colourEffect", "3"},       {"targetTime", "1234.5"},
        {"pauseTime", "7"},          {"drawStyle", "draw_style_movein"},
        {"rotation", "-30"},         {"currentPosX", "1.5"},
        {"currentPosY", "-2"},       {"scalesX", "3"},
        {"scalesY", "0.25"},         {"brush", "32"},
        {"theScale", "2"},           {"movinCompass", "7"},
        {"movinFlow", "2"},          {"movinArc", "0"},
        {"movinAllowRotate", "no"},  {"drawDetail", "yes"},
        {"sketchStyle", "yes"},      {"brushOptions", "32"},
        {"opacity", "0.5"},          {"textColour", "255"},
        {"textAlign", "right"},      {"textBackwards", "yes"},
        {"textSpacing", "-3"},       {"flipHoriz", "yes"},
        {"flipVert", "yes"},         {"fontName", ""},
        {"calligraphy_angle", "30"}, {"targetHeight", "-1"},
        {"transitionTime", "0"},     {"keepRunning", "yes"},
        {"loopOptions", "Loop"},     {"blendMode", "multiply"},
        {"filters", "<filters/>"},   {"morphFromID", "9"},
        {"morphCamera", "yes"},      {"morphRemoveOld", "no"},
        {"cameraPositionX", "10"},   {"cameraPositionY", "20"},
        {"cameraScale", "1.5"},      {"cameraCanvasWid", "800"},
        {"cameraCanvasHei", "500"},  {"isCommExImage", "true"}};

    const XmlElement xml = rewritten({attributes.begin(), attributes.end()});
    std::vector<std::pair<QString, QString>> written;
    for (const XmlAttribute& attribute : xml.attributes())
        written.emplace_back(attribute.name, attribute.value);
    EXPECT_EQ(written, attributes);
}

TEST_F(ElementFormat, AbsentAndOddValuesReadAsStoredFoliosExpect) {
    // Each row reads the given attributes and names one attribute of the rewritten element with
    // its expected value. Absent and unreadable are different cases: a missing scalesX gives 0,
    // while a scalesY of "big" gives 1. Numbers are written with six significant digits, brush is
    // rounded and calligraphy_angle cut to a whole number. An elementID of 4294967297 is 2^32 + 1
    // and wraps to 1. morphRemoveOld is "yes" for an empty element, but "no" once morphFromID is
    // present without it.
    const struct {
        Attributes given;
        const char *attribute, *becomes;
    } cases[]{
        {{}, "targetTime", "0"},
        {{}, "pauseTime", "500"},
        {{}, "scalesX", "0"},
        {{}, "targetHeight", "600"},
        {{}, "textAlign", ""},
        {{}, "morphRemoveOld", "yes"},
        {{}, "drawingXML", ""},
        {{{"drawingXML", "null"}}, "drawingXML", "null"},
        {{{"drawingXML", "<svg"}}, "drawingXML", "error"},
        {{{"filters", "<filters"}}, "filters", "<filters/>"},
        {{{"elementType", "gif"}}, "blendMode", "multiply"},
        {{{"scalesY", "big"}}, "scalesY", "1"},
        {{{"currentPosX", "1.234567"}}, "currentPosX", "1.23457"},
        {{{"brush", "2.6"}}, "brush", "3"},
        {{{"calligraphy_angle", "30.9"}}, "calligraphy_angle", "30"},
        {{{"elementID", "4294967297"}}, "elementID", "1"},
        {{{"pauseTime", "-5"}}, "pauseTime", "0"},
        {{{"morphFromID", "1"}}, "morphRemoveOld", "no"},
        {{{"cameraPositionX", "1"}}, "cameraCanvasHei", "640"},
        {{{"isCommExImage", "no"}}, "isCommExImage", "true"},
    };
    for (const auto& [given, attribute, becomes] : cases)
        EXPECT_EQ(rewritten(given).attribute(attribute), becomes) << attribute;
}

TEST_F(ElementFormat, AMalformedPictureIsReportedOnceAndThenKeptAsError) {
    const ElementPropertiesPtr record = read({{"drawingXML", "<svg"}});
    // The log is kept here and compared again at the end, so neither the clone nor reading back
    // "error" may add a line.
    const QString reported = SupportLog::getLog();
    EXPECT_TRUE(reported.contains("build: "));

    // The stored word "error" reads back as malformed too, so the state survives saving and
    // loading.
    for (const ElementPropertiesPtr& again : {record->clone(), read({{"drawingXML", "error"}})}) {
        EXPECT_TRUE(again->picture().isMalformed());
        EXPECT_FALSE(again->drawingXML());
        EXPECT_EQ(ElementPropertiesXmlSerializer(*again).serialize().attribute("drawingXML"), "error");
    }
    EXPECT_EQ(SupportLog::getLog(), reported);
}

TEST_F(ElementFormat, ACloneKeepsOnlyWhatTheXmlCarries) {
    ElementProperties record(ElementProperties::TYPE_DRAWING);
    record.addFilter(OrvelleFilter::TYPE_DROP).distance = 10;
    // shake is not among the written attributes, so the clone falls back to 3, while the filters
    // and the ID come through.
    record.shake = 9;
    const ElementPropertiesPtr copy = record.clone();
    EXPECT_EQ(copy->elementID, record.elementID);
    EXPECT_EQ(copy->filters, record.filters);
    EXPECT_EQ(copy->targetTime(), ElementProperties::AUTOMATIC_TIME);
    EXPECT_EQ(copy->shake, 3);
    EXPECT_FALSE(copy->changes);
}

TEST_F(ElementFormat, TheFilterMarginIgnoresSettingsThatAFilterDoesNotUse) {
    ElementProperties record(ElementProperties::TYPE_DRAWING);
    record.filters = {OrvelleFilter("glow", 9, 0, 6, 3), OrvelleFilter("inner", 50)};
    // Of the glow's numbers the answer is 6 and not the larger 9, and the 50 of the inner filter
    // is passed over as well.
    EXPECT_EQ(record.getLargestFilter(), 6);
    record.addFilter("drop").distance = 10;
    // A second filter of the same type leaves a single one in the list, as the description below
    // shows.
    record.addFilter("drop");
    EXPECT_EQ(record.getLargestFilter(200), 5);
    record.removeFilter("inner");
    EXPECT_EQ(record.describeFilters(), "Glow, Drop Shadow");
}

TEST_F(ElementFormat, SettersAnnounceOnlyRealChanges) {
    ElementProperties record(ElementProperties::TYPE_TEXT);
    const EventCount timeChanges(record, ElementProperties::TIME_CHANGED);
    const EventCount firstTexts(record, ElementProperties::CALC_TEXT_TIMING);
    // Neither this call nor the next may mark the record as changed.
    record.setTargetTime(record.targetTime());
    record.setTransitionTime(1);
    EXPECT_FALSE(record.changes);

    record.setTargetTime(5);
    record.setDrawingText("one");
    // The timing event came with the first text alone, so this replacement must not send it again.
    record.setDrawingText("a line\rand then some more");
    EXPECT_TRUE(record.changes);
    EXPECT_EQ(timeChanges.count, 1);
    EXPECT_EQ(firstTexts.count, 1);
    // The carriage return becomes a space, and the text is cut after "some", which ends at the
    // 20th character, before the dots are added.
    EXPECT_EQ(record.content(), "a line and then some...");
}

} // namespace
} // namespace qm
