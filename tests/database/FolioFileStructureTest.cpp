/*
 * Checks the root element that saving a folio produces, and the copying of a voiceover that goes
 * with it. Saving under a new id brings the take over from previousUID, so building the XML also
 * touches the disk.
 */
#include "database/FolioFileStructure.h"

#include "common/DrawGlobals.h"
#include "support/AppTest.h"
#include "support/FailingDisk.h"

namespace qm {
namespace {

using FolioRoot = AppTest;

// Keeps the order of writing, so the comparisons below check the order as well as the presence of
// the names.
QString attributeNames(const FileStructureVO& vo) {
    const XmlElement root = FolioFileStructure().saveDrawingToXML(vo);
    QStringList names;
    for (const XmlAttribute& attribute : root.attributes())
        names << attribute.name;
    return names.join(' ');
}

TEST_F(FolioRoot, DetailsOfSoundsAreWrittenOnlyWithTheSounds) {
    const QString start = "app ver filever name desc tags uniqueID ";
    // The two sound attributes are there even when empty; their volumes, title and author are not.
    EXPECT_EQ(attributeNames({}), start + "defaultHandMD5 options backingTrack voiceOver");
    EXPECT_EQ(attributeNames({.lastRenderDateTime = 5, .backingTrack = "a.mp3", .voiceOver = "exists"}),
              start + "lastRenderDateTime defaultHandMD5 options backingTrack backingTrackVolume "
                      "backingTrackTitle backingTrackAuthor voiceOver voiceOverVolume");
}

TEST_F(FolioRoot, VoiceoversAreCopiedOnlyBetweenPlainIds) {
    DrawGlobals::docsPath("1.drawing.voiceover").writeFile("mine");
    DrawGlobals::docsPath("3.drawing.voiceover").writeFile("another's");
    // "2" receives a copy, "../3" is refused as no plain id, and "1" is its own source.
    for (const char* id : {"2", "../3", "1"})
        FolioFileStructure().saveDrawingToXML({.uniqueID = id, .previousUID = "1", .voiceOver = "exists"});
    EXPECT_EQ(DrawGlobals::docsPath("1.drawing.voiceover").readFile(), "mine");
    EXPECT_EQ(DrawGlobals::docsPath("2.drawing.voiceover").readFile(), "mine");
    EXPECT_EQ(DrawGlobals::docsPath("3.drawing.voiceover").readFile(), "another's");
}

TEST_F(FolioRoot, AVoiceoverIsNotCopiedOntoItself) {
    DrawGlobals::docsPath("1.drawing.voiceover").writeFile("mine");
    const FailingDisk disk;
    const bool copied = FolioFileStructure()
                            .save({.uniqueID = "1", .previousUID = "1", .voiceOver = "exists"})
                            .voiceoverCopied;
    EXPECT_FALSE(disk.hasFailed());
    // Reported as copied although no copy was needed: the voiceover is already in place under this
    // id.
    EXPECT_TRUE(copied);
}

} // namespace
} // namespace qm
