/*
 * Builds a library from a small index and a zip, then checks the search by tag and the loading of
 * pictures. The tests call static functions that answer from what the `library` member was built
 * with.
 */
#include "control/QMImageLibrary.h"

#include "common/ui/utilities/SupportLog.h"
#include "runtime/formats/Zip.h"
#include "support/AppTest.h"

namespace qm {
namespace {

// The second item must not match "sun": its tags are "sunny", " sun" with a space and "Sun" with a
// capital. The first has the tag twice but is found once.
constexpr auto INDEX = R"(<data version="1.0">
    <item><tags>sun,sky,sun</tags><enclosure url="sun.svg"/></item>
    <item><tags>sunny, sun,Sun</tags><enclosure url="other.svg"/></item>
    <item><tags>sun</tags><enclosure url="dawn.svg"/></item>
</data>)";

class QMImageLibraryTest : public AppTest {
protected:
    QMImageLibrary library{INDEX, *writeZip({{"sun.svg", "<svg id=\"é\"/>"}, {"broken.svg", "<svg"}})};
};

TEST_F(QMImageLibraryTest, FindsExactTagsInIndexOrder) {
    QStringList found;
    for (const XmlElement& item : QMImageLibrary::getImagesForKeyword("sun"))
        found << QMImageLibrary::filenameOf(item);
    EXPECT_THAT(found, testing::ElementsAre("sun.svg", "dawn.svg"));
}

TEST_F(QMImageLibraryTest, APictureKeepsItsRecordAndGetsAFreshDocument) {
    EXPECT_EQ(QMImageLibrary::getCacheImage("sun.svg"), nullptr);
    const SVGImagePtr picture = QMImageLibrary::getSVGImageData("sun.svg");
    picture->scale = 0.15;
    picture->svgXML.setAttribute("id", "changed");

    // The same record comes back with its scale, but its document is read again, so the old
    // pointer sees "é" too.
    EXPECT_EQ(QMImageLibrary::getSVGImageData("sun.svg"), picture);
    EXPECT_EQ(QMImageLibrary::getCacheImage("sun.svg"), picture);
    EXPECT_EQ(picture->scale, 0.15);
    EXPECT_EQ(picture->svgXML.attribute("id"), "é");
}

TEST_F(QMImageLibraryTest, MissingAndBrokenPicturesReadAsTheEmptyDataElement) {
    // dawn.svg is in the index but not in the zip, broken.svg does not parse, and SUN.svg differs
    // in case.
    for (const char* name : {"dawn.svg", "broken.svg", "SUN.svg", ""})
        EXPECT_EQ(QMImageLibrary::getSVGImageData(name)->svgXML.toString(), XmlElement("data").toString())
            << name;
    EXPECT_TRUE(SupportLog::getLog().contains("broken.svg"));
}

} // namespace
} // namespace qm
