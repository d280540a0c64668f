/*
 * Checks the file helpers on a scratch storage folder: addresses and paths that must lead to the
 * same file, reads of files that do not exist, delayed writes, and the support log with its size
 * limit.
 */
#include "common/DataStore.h"
#include "common/FilePro.h"
#include "common/ui/utilities/SupportLog.h"
#include "support/AppTest.h"
#include "support/FailingDisk.h"

namespace qm {
namespace {

using Files = AppTest;

TEST_F(Files, AddressesLeadToTheStorageFolderWhateverItIsCalled) {
    for (const QString name : {"two words", "100%20sure", "a%20b c", "größe 日本"}) {
        const QString folder = scratch.filePath(name);
        File::openStorage(folder);
        // Only spaces are escaped. A folder that is really called "a%20b c" gives "a%20b%20c", and
        // the reads below must still find it.
        EXPECT_EQ(DataStore::basePath(), "file:///" + QString(folder).replace(' ', "%20") + '/');
        DataStore::writeString(DataStore::docsPath() + "note", name);
        EXPECT_EQ(File(folder + "/Documents/note").read(), name.toUtf8());
        EXPECT_EQ(FilePro("Documents/note").readTextFile(), name);
        EXPECT_EQ(FilePro(DataStore::docsPath() + "note").readTextFile(), name);
    }
}

TEST_F(Files, AMissingFileReadsAsNothing) {
    const FilePro file("Library/Caches/none.txt");
    EXPECT_EQ(file.readFile(), std::nullopt);
    EXPECT_EQ(file.readTextFile(), "");
    EXPECT_EQ(file.size(), 0);
    file.deleteFile();
    EXPECT_EQ(DataStore::readData(DataStore::cachePath() + "none.txt"), std::nullopt);

    file.appendTextFile("a");
    file.writeFile("b", true);
    // Appending creates the file. The line break goes between the texts and not before the first
    // one.
    EXPECT_EQ(file.readTextFile(), "a\nb");
}

TEST_F(Files, ASoundEffectIsWrittenAfterTheCallAndOutlivesItsHandle) {
    FilePro("Documents/1.sfx.mp3").writeFile("sound");
    // The handle that wrote was a temporary and is gone by now, so the pending write cannot depend
    // on it.
    EXPECT_FALSE(FilePro("Documents/1.sfx.mp3").exists());
    clock.advance(1);
    EXPECT_EQ(FilePro("Documents/1.sfx.mp3").readFile(), "sound");
}

TEST_F(Files, AReportIsOneLineOfTheSupportLog) {
    EXPECT_EQ(SupportLog::getLog(), "");
    SupportLog::report("drawing::DrawImage", "two\nlines", LogLevel::CaughtError);
    SupportLog::report({}, "bare");
    const std::string date = "... ... [0-9]+ ..:..:.. GMT[-+].... ....: ";
    // The line break inside the text became a space, which keeps the report on one line. Without a
    // source, only the text in brackets follows the date.
    EXPECT_THAT(SupportLog::getLog().toStdString(),
                testing::MatchesRegex("\\*\\* 4 >> " + date + "drawing::DrawImage \\(two lines\\)\n" + date +
                                      "\\(bare\\)\n"));

    // Writing fails from here on, and report() must not throw.
    const FailingDisk disk;
    SupportLog::report({}, "lost, but quietly");
}

TEST_F(Files, AnOversizeSupportLogLosesItsOldestLinesOnceARun) {
    QString old;
    for (int line = 0; line < 3000; ++line)
        old += QString::number(line).leftJustified(199) + '\n';
    FilePro("Library/Caches/supportLog.txt").writeTextFile(old);
    SupportLog::report({}, "first");
    SupportLog::report({}, "second");
    EXPECT_TRUE(SupportLog::getLog().startsWith(old.mid(250 * 200)));
    // Each old line is 200 characters long. The first report drops 250 of the 3000 lines and the
    // second drops none, so 2750 + 2 = 2752 remain.
    EXPECT_EQ(SupportLog::getLog().count('\n'), 2752);
}

} // namespace
} // namespace qm
