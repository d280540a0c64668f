/*
 * Checks the XML that a project is turned into: its attributes, the time each picture gets and its
 * place in the row. Tests add sentences to `project`, whose pictures are looked up by file name in
 * `library`, and then generate the document. `column` compares one attribute across the elements,
 * while `describe` flattens one element to text. Sentences without a picture yield no element, so
 * their time has to reappear in a neighbour's.
 */
#include "control/ProjectUtilities.h"
#include "control/QMImageLibrary.h"
#include "control/SentenceUtilities.h"
#include "runtime/formats/Zip.h"
#include "support/AppTest.h"

namespace qm {
namespace {

using testing::ElementsAre;

class FolioDocument : public AppTest {
public:
    /// A sentence without a file name shows no picture.
    void add(const QString& picture, double time) {
        const SentencePtr& sentence = project.sentences.emplace_back(std::make_shared<SentenceData>());
        sentence->selectedImageFilename = picture;
        sentence->chooseNoImage = picture.isEmpty();
        sentence->setTimeInMS(time);
    }

    // Generates the document afresh on each call, so it reflects sentences added since the last
    // one.
    QStringList column(const char* attribute) {
        QStringList values;
        for (const XmlElement& element : ProjectUtilities::generateProjectXML(project).children())
            values.append(element.attribute(attribute));
        return values;
    }

    /// The attributes in their order, with "*" for the values of those that are named in `masked`.
    static QString describe(const XmlElement& element, const QStringList& masked = {}) {
        QString text = element.name();
        for (const auto& [name, value] : element.attributes())
            text += ' ' + name + '=' + (masked.contains(name) ? "*" : value);
        return text;
    }

    // The path's id is an escaped `<"`, which has to survive being stored as XML inside an
    // attribute.
    QMImageLibrary library{"<data/>",
                           *writeZip({{"a.svg", R"(<svg><path id="&lt;&quot;" d="M0 0"/></svg>)"}})};
    ProjectData project;
};

TEST_F(FolioDocument, CarriesTheProjectsLookAndItsPictures) {
    project.uniqueID = "12";
    project.name = "A & B";
    // The values part ways in the document: 255 and 3 become the paper's colour and style in
    // `options`, but 7 is written on the element as textColour.
    project.options = {255, false, 7, false, true, 3};
    add("a.svg", 2500.5);
    add("", 0);
    project.sentences[1]->setVoiceoverBytes(QByteArray());

    // Writing the document out and parsing it again also tests the escaping, as with the & in the
    // name.
    const XmlElement root = *XmlElement::parse(ProjectUtilities::generateProjectXML(project).toString());
    EXPECT_EQ(
        describe(root, {"options"}),
        "drawing app=Quillmark Go ver=ver 1.0 filever=2 name=A & B uniqueID=12 defaultHandMD5=default_nohand "
        "backingTrack= voiceOver=exists voiceOverVolume=1 options=*");
    EXPECT_EQ(
        describe(*XmlElement::parse(root.attribute("options"))),
        "drawingOptions paperStyle=3 paperColour=255 threeDMode=no loopSound=no zoomAtEnd=yes vignette=1 "
        "xPerspective=0 yPerspective=0 zPerspective=0");
    const XmlElement element = root.child("element");
    // The target time is 2500.5 of its own plus 2000 for the pictureless sentence, whose 0 counts
    // as 2000, less 1100: 3400.5.
    EXPECT_EQ(describe(element, {"elementID", "drawingXML"}),
              "element elementType=drawing descName=a.svg elementID=* drawingXML=* customHandMD5= "
              "targetTime=3400.5 "
              "pauseTime=1200 transitionTime=500 drawStyle=draw_style_normal rotation=0 colourEffect=1 "
              "textColour=7 "
              "currentPosX=0 currentPosY=0 scalesX=5 scalesY=5 brush=0");
    EXPECT_EQ(XmlElement::parse(element.attribute("drawingXML"))->child("path").attribute("id"), "<\"");
}

TEST_F(FolioDocument, SentencesWithoutAPictureGiveTheirTimeToANeighbour) {
    add("", 4000);
    add("", 2100);
    // With no picture to take them, the times stay where they are.
    EXPECT_THAT(SentenceUtilities::recalculateTimingForNoImages(project), ElementsAre(4000, 2100));
    EXPECT_TRUE(column("targetTime").isEmpty());

    add("a.svg", 3000);
    add("", 2500);
    add("a.svg", 0);
    add("a.svg", 2000);
    add("", 2200);
    // Time goes back to the picture before, or forward to the first picture if none came earlier:
    // 4000 + 2100 + 3000 + 2500 = 11600. The picture with 0 gets 2000, and the last one 2000 +
    // 2200 = 4200.
    EXPECT_THAT(SentenceUtilities::recalculateTimingForNoImages(project),
                ElementsAre(0, 0, 11600, 0, 2000, 4200, 0));
    // Each is the recalculated time less 1100, for instance 11600 - 1100 = 10500.
    EXPECT_THAT(column("targetTime"), ElementsAre("10500", "900", "3100"));
    // The sentences still hold their own times, so recalculating does not add them up twice.
    EXPECT_THAT(SentenceUtilities::readTimingsFromSentences(
                    SentenceUtilities::getSentencesWithoutImages(project.sentences)),
                ElementsAre(4000, 2100, 2500, 2200));
}

TEST_F(FolioDocument, OnlyMeasuredPicturesTakeUpRoomInTheRow) {
    // This is the library's own entry, not a copy: the changes below show up in the generated
    // document.
    const SVGImagePtr measured = QMImageLibrary::getSVGImageData("a.svg");
    measured->totalSizePixels = {240, 120};
    measured->xyOffset = {10.3, 0};
    measured->scale = 0.5;
    for (const char* picture : {"a.svg", "missing.svg", "a.svg", "a.svg"})
        add(picture, 0);
    // The missing picture stands at 725 but does not move the row on, so the next one stands there
    // too.
    EXPECT_THAT(column("currentPosX"), ElementsAre("0", "725", "725", "1450"));
    // A measured scale of 0.5 halves the usual 5 to 2.5; the missing picture keeps 5.
    EXPECT_THAT(column("scalesX"), ElementsAre("2.5", "5", "2.5", "2.5"));
    // A picture that is not found is drawn with the library's first argument instead.
    EXPECT_EQ(column("drawingXML")[1], "<data/>");
}

} // namespace
} // namespace qm
