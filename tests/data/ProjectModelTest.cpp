/*
 * Checks the rules of the project and sentence models in memory: default names and pictures, the
 * loading of takes, sample conversion and the XML accessors. The tests on takes go through real
 * files in the documents folder, because a sentence finds its voiceover by file name. The others
 * set fields directly and read back what the model derives from them.
 */
#include "common/DataStore.h"
#include "data/ProjectData.h"
#include "data/Take.h"
#include "support/AppTest.h"

namespace qm {
namespace {

using ProjectModel = AppTest;

TEST_F(ProjectModel, AnUntitledProjectIsNamedAfterItsFirstLine) {
    // The exact name "untitled" is replaced; "Untitled" and an empty name stay. The first line
    // ends at whichever of \r and \n comes first, so a leading break gives an empty name, and 161
    // letters are cut to 160.
    const struct {
        QString name, script, expected;
    } cases[] = {
        {"untitled", "One. Two.", "One. Two."},
        {"untitled", "One\rTwo\nThree", "One"},
        {"untitled", "One\nTwo\rThree", "One"},
        {"untitled", "\nOne", ""},
        {"untitled", QString(161, 'a'), QString(160, 'a')},
        {"Untitled", "One", "Untitled"},
        {"", "One", ""},
    };
    for (const auto& [name, script, expected] : cases) {
        ProjectData project;
        project.name = name;
        project.script = script;
        project.generateNameIfEmpty();
        EXPECT_EQ(project.name, expected);
    }
}

TEST_F(ProjectModel, TheDefaultPictureIsThePopularOneThenThePopularWordsThenTheFirst) {
    SentenceData sentence;
    // Assigns afresh at each call, so each check below sees the fields as they stand then.
    const auto selected = [&] {
        sentence.assignSelectedImage();
        return sentence.selectedImageFilename;
    };
    EXPECT_EQ(selected(), "");
    sentence.imageForWord = {{"dog", "a.svg"}, {"dog", "b.svg"}, {"cat", "c.svg"}, {"cat", "d.svg"}};
    EXPECT_EQ(selected(), "a.svg");
    // The first picture of the popular word wins: c.svg, not d.svg.
    sentence.popularWord = "cat";
    EXPECT_EQ(selected(), "c.svg");
    sentence.popularImage = "d.svg";
    EXPECT_EQ(selected(), "d.svg");

    // Four entries give two words, in the order of their first appearance.
    EXPECT_EQ(sentence.justWords(), QStringList({"dog", "cat"}));
    EXPECT_TRUE(sentence.imageForWordExists("cat", "c.svg"));
    EXPECT_FALSE(sentence.imageForWordExists("dog", "c.svg"));
}

TEST_F(ProjectModel, ATakeIsReadFromItsFileOnceAndThenHeld) {
    SentenceData sentence;
    sentence.voFilename = DataStore::docsPath() + "1-2.voiceover";
    EXPECT_FALSE(sentence.voiceoverExists());
    EXPECT_EQ(sentence.voiceoverBytes(), std::nullopt);

    DataStore::writeData(sentence.voFilename, "take");
    // The failed read above was not held, or this would still be empty.
    EXPECT_EQ(sentence.voiceoverBytes(), "take");
    DataStore::deleteFile(sentence.voFilename);
    // The file is gone, so the bytes come from the sentence itself.
    EXPECT_EQ(sentence.voiceoverBytes(), "take");

    // A null array still counts as a voiceover once it has been set.
    sentence.setVoiceoverBytes(QByteArray());
    EXPECT_TRUE(sentence.voiceoverExists());
}

TEST_F(ProjectModel, AVoiceoverAddressCannotPointOutsideDocuments) {
    // The file exists, so a refusal cannot come from its absence. The same holds for "null" below.
    const File outside = File::storageFolder().resolve("secret");
    outside.write("secret");
    DataStore::writeData(DataStore::docsPath() + "null", "take");
    for (const QString& address : {outside.nativePath(), outside.address(), QString("../secret"),
                                   QString("..\\secret"), QString(".."), QString("x/"), QString("null")}) {
        SentenceData sentence;
        sentence.voFilename = address;
        EXPECT_FALSE(sentence.voiceoverExists()) << address.toStdString();
    }
}

TEST_F(ProjectModel, SamplesAreStoredBigEndianCutTowardZeroAndClipped) {
    const float samples[] = {0.5F, -1.5F / 32768, 1, 7, -1, -7, NAN};
    // 0.5 * 32768 is 16384, or 40 00. The second sample scales to -1.5 and is cut to -1, ff ff.
    // Values from 1 up stop at 32767, those from -1 down at -32768, and NAN becomes 0.
    EXPECT_EQ(Take::fromSamples(samples).toHex(' '), "40 00 ff ff 7f ff 7f ff 80 00 80 00 00 00");
    // Starts at sample 1, so 4000 is skipped. c000 is -16384 / 32768 = -0.5; the half sample 7f
    // and the place past the end read as 0.
    EXPECT_THAT(Take::toSamples(QByteArray::fromHex("4000 c000 7f"), 1, 3), testing::ElementsAre(-0.5, 0, 0));
}

TEST_F(ProjectModel, TheXmlAccessorsCarryPlainFieldsOnly) {
    SentenceData sentence("Dogs & <cats>");
    sentence.chooseNoImage = true;
    sentence.popWordCount = 3;
    sentence.imageForWord = {{"dog", "a.svg"}, {"cat", "b.svg"}};
    sentence.setTimeInMS(5000);
    ProjectData project;
    project.sentences = {std::make_shared<SentenceData>(sentence), std::make_shared<SentenceData>("Two")};

    ProjectData copy;
    copy.setSentenceData(project.sentenceData());
    ASSERT_EQ(copy.sentences.size(), 2U);
    SentenceData& read = *copy.sentences[0];
    EXPECT_EQ(std::tie(read.id, read.text, read.chooseNoImage, read.popWordCount),
              std::tie(sentence.id, sentence.text, sentence.chooseNoImage, sentence.popWordCount));
    // The 5000 set above is not carried; 2000 is what a sentence has when no time is read.
    EXPECT_EQ(read.timeInMS(), 2000);
    EXPECT_TRUE(read.imageForWord.empty());

    // The pictures travel through an accessor pair of their own.
    read.setImageForWordData(sentence.imageForWordData());
    EXPECT_EQ(read.imageForWord, sentence.imageForWord);
}

} // namespace
} // namespace qm
