/*
 * Checks the library of drawings: the folio files on disk, and the list file that names them. The
 * list is also held in the static DrawingData::xmlDrawData, and a test clears that copy with
 * restart to act as a new run of the app. Most helpers then read the files again, so the checks
 * see what was really written. Much of the rest concerns which files belong to an id when names
 * begin alike.
 */
#include "database/DrawingData.h"

#include "common/DrawGlobals.h"
#include "common/ui/utilities/SupportLog.h"
#include "runtime/formats/Zip.h"
#include "support/AppTest.h"
#include "support/FailingDisk.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// A folio is a zip archive with the XML document as its entry. The entry's name is arbitrary, so a
// reader must not depend on it.
QByteArray folioFile(const QString& id, const QString& name) {
    const QString document =
        QString(R"(<drawing uniqueID="%1" name="%2"><element/></drawing>)").arg(id, name);
    return *writeZip({{"any name", document.toUtf8()}});
}

class DrawingDataTest : public AppTest {
protected:
    DrawingDataTest() { restart(); }

    // Clears the memory and leaves the files. The constructor needs it too, as the static list
    // outlives a single test.
    static void restart() { DrawingData::xmlDrawData = {}; }

    static void store(const QString& id, const QString& name, const QString& folder = {}) {
        DrawingData::addUpdateDrawing(id, name, folder, folioFile(id, name), "png");
    }

    /// "id title FOLDER" for each item of the list file.
    static QStringList listed() {
        QStringList items;
        // Reads the disk, not xmlDrawData. The list file must exist and be well formed, because
        // both results are used unchecked.
        const XmlElement list = *XmlElement::parseBytes(*DrawingData::readFile(DrawingData::DRAW_DATA));
        for (const XmlElement& item : list.children("item")) {
            const auto field = [&](const char* name) { return item.child(name).text(); };
            // Trimming removes the blanks left by an empty folder or title, so an untitled item 1
            // is just "1".
            items << QStringList{field("uniqueID"), field("title"), field("folderName")}.join(' ').trimmed();
        }
        return items;
    }

    static QStringList documents() {
        QStringList names;
        for (const File& file : FilePro("Documents/").file.list())
            names << file.name();
        // The list file is left out, so that the tests can name the folio files alone.
        names.removeAll(DrawingData::DRAW_DATA);
        return names;
    }
};

TEST_F(DrawingDataTest, StoringKeepsTheItemsOfAListThatWasNotLoadedAndRenewsItemsInPlace) {
    store("1", "First", "work");
    // From here the list is only on disk. Storing the second folio has to load it first, or the
    // first item would be lost.
    restart();
    store("2", "Second");
    restart();
    store("1", "Renamed", "home");
    DrawingData::updateProjectsFileFolderFor("2", "old");
    // The folder names given as "home" and "old" are stored in capitals.
    EXPECT_THAT(listed(), ElementsAre("1 Renamed HOME", "2 Second OLD"));

    DrawingData::openOrCreateData();
    const std::vector<XmlElement> fields = DrawingData::xmlDrawData.child("item").children();
    ASSERT_EQ(fields.size(), 5U);
    EXPECT_EQ(fields[3].attribute("url"), "1.drawing");
    EXPECT_EQ(fields[4].attribute("url"), "1.drawing.thumb");
    EXPECT_EQ(fields[4].namespaceUri(), DrawingData::media);
    EXPECT_EQ(DrawingData::readFile("1.drawing.thumb"), "png");
}

TEST_F(DrawingDataTest, AppendingToAListThatWasNotLoadedLeavesTheListFileAsItWas) {
    DrawingData::writeFile("1.drawing", folioFile("1", "One"));
    // The missing list must be tried first, since updateProjectFile creates the file.
    for (const std::optional<QByteArray>& listFile :
         {std::optional<QByteArray>(), std::optional<QByteArray>("<data")}) {
        restart();
        if (listFile)
            DrawingData::writeFile(DrawingData::DRAW_DATA, *listFile);
        // Changes the list in memory; there is no file 2.drawing.
        DrawingData::appendItem("Two", "2", "2.drawing");
        EXPECT_EQ(DrawingData::readFile(DrawingData::DRAW_DATA), listFile);
        // Writing first picks up the folios found on disk, so 1.drawing is listed beside the
        // appended item.
        DrawingData::updateProjectFile();
        EXPECT_THAT(listed(), ElementsAre("1 One", "2 Two"));
    }
}

TEST_F(DrawingDataTest, NamesOutsideAsciiSurviveTheAsciiListFile) {
    store("1", "Café 日本 🎬");
    const QByteArray file = *DrawingData::readFile(DrawingData::DRAW_DATA);
    // The parameter is unsigned because a signed char is below 0x80 for each value, and the check
    // could not fail.
    EXPECT_TRUE(std::ranges::all_of(file, [](unsigned char byte) { return byte < 0x80; }));
    restart();
    // The comparison ignores case, and the item whose id is given does not count as a clash with
    // itself.
    EXPECT_TRUE(DrawingData::folioNameInUse("CAFÉ 日本 🎬", "2"));
    EXPECT_FALSE(DrawingData::folioNameInUse("Café 日本 🎬", "1"));
}

TEST_F(DrawingDataTest, ADamagedListIsRebuiltPastADamagedFolio) {
    DrawingData::writeFile("1.drawing", folioFile("1", "One").left(30));
    DrawingData::writeFile("2.drawing", folioFile("2", "Two"));
    DrawingData::writeFile(DrawingData::DRAW_DATA, "<data><item>");
    // Two drawing files, one of them damaged, do not count as a library; the third one below turns
    // the answer.
    EXPECT_FALSE(DrawingData::doesFolioLibraryExists());
    DrawingData::writeFile("3.drawing", folioFile("200", "Samples"));
    EXPECT_TRUE(DrawingData::doesFolioLibraryExists());

    DrawingData::openOrCreateData();
    // The id comes from inside the document: 3.drawing is listed as 200. The damaged 1.drawing is
    // passed over and logged.
    EXPECT_THAT(listed(), ElementsAre("2 Two", "200 Samples"));
    EXPECT_TRUE(SupportLog::getLog().contains("openOrCreateData: 1.drawing"));
    EXPECT_TRUE(SupportLog::getLog().contains("XMLDRAWING DATA ISSUE? REBUILD: By Design?"));
}

TEST_F(DrawingDataTest, ACopyChangesOnlyTheLeadingIdAndLeavesOtherStoresAlone) {
    // The id is also part of the folder's path, and comes again in a file's name.
    const QString id = "Documents";
    DrawingData::writeFile(id + ".drawing", folioFile(id, "Original"));
    // Of these, the sound belongs to the folio. The .jotly and .thumb files are a project's, and
    // .5.drawing.thumb belongs to the folio "Documents.5".
    for (const char* ending : {".sfx.Documents.mp3", ".jotly", ".thumb", ".5.drawing.thumb"})
        DrawGlobals::docsPath(id + ending).file.write("bytes");

    const QString copy = *DrawingData::makeNewCopyOf(id, "Copy", "work");
    // The second "Documents" in the sound's name stays, as only the id at the start is replaced.
    EXPECT_THAT(documents().filter(copy), ElementsAre(copy + ".drawing", copy + ".sfx.Documents.mp3"));
    EXPECT_THAT(listed(), ElementsAre("Documents Original", copy + " Copy work"));
    const XmlElement document = *DrawingData::readDrawingFileToXML(DrawGlobals::docsPath(copy + ".drawing"));
    EXPECT_EQ(document.attribute("uniqueID"), copy);
    EXPECT_EQ(document.attribute("name"), "Copy");
    EXPECT_TRUE(document.child("element"));
}

TEST_F(DrawingDataTest, DeletingAFolioSparesTheProjectAndOtherFoliosWhoseNamesBeginAlike) {
    // "7.25" begins with "7." and "70" with "7", so neither the id nor the id and a dot is enough
    // to tell the files apart.
    for (const char* id : {"7", "7.25", "70"})
        store(id, "Folio");
    for (const char* name : {"7.drawing.voiceover.mp3", "7.jotly", "7.thumb", "7.qmfont"})
        DrawingData::writeFile(name, "bytes");

    DrawingData::deleteDrawing("7", {});
    EXPECT_THAT(listed(), ElementsAre("7.25 Folio", "70 Folio"));
    EXPECT_THAT(documents(), UnorderedElementsAre("7.jotly", "7.thumb", "7.qmfont", "7.25.drawing",
                                                  "7.25.drawing.thumb", "70.drawing", "70.drawing.thumb"));
}

TEST_F(DrawingDataTest, AnIdThatIsNotAPlainNameTouchesNoFile) {
    store("1", "One");
    // This is the file that an empty id would lead to, just as "../Documents/1" would lead back to
    // 1.drawing.
    DrawingData::writeFile(".drawing", folioFile("", "Hidden"));
    const QStringList before = documents();
    for (const QString id : {"", "../Documents/1", "x/1"}) {
        EXPECT_FALSE(DrawingData::makeNewCopyOf(id, "Copy"));
        // Storing throws, while copying returns nothing and deleting does nothing.
        EXPECT_THROW(store(id, "Other"), FileError);
        DrawingData::deleteFilesRelatedToFolio(id);
    }
    EXPECT_EQ(documents(), before);
    EXPECT_THAT(listed(), ElementsAre("1 One"));
}

TEST_F(DrawingDataTest, DeletingByTitleTakesTheFirstExactMatchAndByNameEveryOtherMatch) {
    int id = 0;
    // The ids count from 1, so "plan" is 2 and the first "Plan" is 3.
    for (const char* title : {"", "plan", "Plan", "Plan", "PLAN", "Plan", "Other"})
        store(QString::number(++id), title);
    // No item has the id 0, and an empty title matches nothing, so the untitled item 1 stays.
    DrawingData::deleteDrawing("0", "");
    // Takes item 3 alone: "plan" before it differs in case, and the later "Plan" items stay.
    DrawingData::deleteDrawing("0", "Plan");
    EXPECT_THAT(listed(), ElementsAre("1", "2 plan", "4 Plan", "5 PLAN", "6 Plan", "7 Other"));

    // Ignores case here, so 2, 4 and 5 go and 6 is spared by its id.
    DrawingData::deleteIfNameInUse("plan", "6");
    EXPECT_THAT(listed(), ElementsAre("1", "6 Plan", "7 Other"));
    // Three folios are left, each with a drawing and a thumbnail.
    EXPECT_EQ(documents().size(), 6);
}

TEST_F(DrawingDataTest, AFailedDeletionIsLoggedAndNotThrown) {
    DrawingData::writeFile("kept", "bytes", true);
    {
        // The block confines the failing disk to the deletion, so the checks after it run without
        // it.
        const FailingDisk disk(0, 1);
        DrawingData::deleteDataFile("kept", false);
    }
    EXPECT_TRUE(DrawGlobals::cachePath("kept").exists());
    EXPECT_TRUE(SupportLog::getLog().contains("deleteDataFile: "));
}

TEST_F(DrawingDataTest, ExpandingATrackRepeatsWholeSamplesOnly) {
    // A sample is four bytes and is written four times. Ten bytes hold two whole samples, giving
    // 32 bytes, and the rest, "xy", is dropped.
    EXPECT_EQ(DrawingData::get44kByteArray("abcdEFGHxy"), "abcdabcdabcdabcdEFGHEFGHEFGHEFGH");
}

} // namespace
} // namespace qm
