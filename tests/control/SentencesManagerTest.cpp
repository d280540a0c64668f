/*
 * Checks how a script is cut into sentences and how these get their times, words and pictures. The
 * manager spreads the work over clock ticks, so analyse() sends the script and runs the clock
 * until the end is announced. Words are looked up in a small library whose tags overlap, so that
 * the expected counts can be worked out by hand: "dog" finds 2 pictures and "animal" 3.
 */
#include "control/SentencesManager.h"

#include "bus/OrvelleBus.h"
#include "control/QMImageLibrary.h"
#include "runtime/formats/Zip.h"
#include "support/AppTest.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Names and tags go in unescaped, so they must be free of characters such as < and &. The order
// given here is the order in which a word's pictures are found.
QByteArray indexOf(const std::vector<std::pair<QByteArray, QByteArray>>& tagsByFile) {
    QByteArray index = R"(<data version="1.0">)";
    for (const auto& [file, tags] : tagsByFile)
        index += "<item><title/><tags>" + tags + R"(</tags><enclosure url=")" + file + R"("/></item>)";
    return index + "</data>";
}

class SentencesManagerTest : public AppTest {
protected:
    // Returns the project's own list, which the next analysis changes, so a test that compares two
    // runs must copy it. Counting the ends instead of setting a flag lets it be called repeatedly.
    const std::vector<SentencePtr>& analyse(const QString& script) {
        project->script = script;
        const int before = finished;
        OrvelleBus::tell(SentencesManager::MSG_SCRIPT_TO_SENTENCES, project);
        EXPECT_TRUE(clock.runUntil([&] { return finished > before; }));
        return project->sentences;
    }

    QStringList textsOf(const QString& script) {
        QStringList texts;
        for (const SentencePtr& sentence : analyse(script))
            texts << sentence->text;
        return texts;
    }

    QMImageLibrary library{indexOf({{"kennel.svg", "dog,house"},
                                    {"dog.svg", "dog,pet,animal"},
                                    {"cat.svg", "cat,pet,animal"},
                                    {"Zoo.svg", "animal,cage,lion"},
                                    {"cage.svg", "cage,lion"},
                                    {"odd.svg", "the,ox,ing,thi"}}),
                           *writeZip({})};
    SentencesManager manager;
    ProjectPtr project = std::make_shared<ProjectData>();
    int finished = 0;
    // Declared last and so destroyed first, before the counter it writes to.
    Subscription onFinished =
        OrvelleBus::listen(SentencesManager::MSG_SENTENCES_CREATED, [this] { ++finished; });
};

TEST_F(SentencesManagerTest, CutsAtSentenceEndsAndDropsFragmentsWithoutLettersOrDigits) {
    // The extra dots leave empty fragments, which are dropped. The space before "what" stays in
    // the text.
    EXPECT_THAT(textsOf("Wait... what?!"), ElementsAre("Wait", " what"));
    EXPECT_THAT(textsOf("One\r\nTwo costs 3.5"), ElementsAre("One", "Two costs 3", "5"));
    // Only ASCII letters and digits count, so the Cyrillic word and the lone é go as well.
    EXPECT_THAT(textsOf("Привет. -- . é"), IsEmpty());
    // The end must be announced even without a sentence, or analyse() would fail.
    EXPECT_THAT(textsOf(""), IsEmpty());
}

TEST_F(SentencesManagerTest, TellsOneFragmentATickAndReplacesTheSentencesAtTheEnd) {
    analyse("Old");
    QStringList told;
    const Subscription onSentence =
        OrvelleBus::listen(SentencesManager::MSG_PROCESSING_SENTENCE_TEXT, [&](const SentencePtr& sentence) {
            told << sentence->text;
            // The sentence is told before its words have been looked up.
            EXPECT_THAT(sentence->imageForWord, IsEmpty());
        });
    project->script = "A dog.. A cat";
    OrvelleBus::tell(SentencesManager::MSG_SCRIPT_TO_SENTENCES, project);

    // The times fit a tick of 50 ms: "A dog" at 50, the empty fragment between the dots at 100, "
    // A cat" at 150 and the end at 200.
    clock.advance(149);
    EXPECT_THAT(told, ElementsAre("A dog"));
    clock.advance(50);
    EXPECT_THAT(told, ElementsAre("A dog", " A cat"));
    // The project still holds its one old sentence until the end.
    EXPECT_EQ(project->sentences.size(), 1U);
    clock.advance(1);
    EXPECT_EQ(project->sentences.size(), 2U);
    EXPECT_EQ(finished, 2);
}

TEST_F(SentencesManagerTest, TimesASentenceByItsCharactersWithoutWhiteSpace) {
    // 12 characters take a second, and 2000 ms is the least. "7" gets that minimum, 8 times "ab,"
    // is 24 characters and exactly 2000, and 25 letters give 25 * 1000 / 12, or 2083.3.
    const auto& sentences =
        analyse("7." + QString("ab, ").repeated(8) + '.' + QString("abcde\t").repeated(5));
    EXPECT_DOUBLE_EQ(sentences[0]->timeInMS(), 2000);
    EXPECT_DOUBLE_EQ(sentences[1]->timeInMS(), 2000);
    EXPECT_DOUBLE_EQ(sentences[2]->timeInMS(), 2000 + 250.0 / 3);
}

TEST_F(SentencesManagerTest, LooksUpWholeWordsAndThenTheirStems) {
    // Whole words come before stems, so "house" precedes "cat" although "cats" is written first.
    // "the" and "ox" find nothing although odd.svg has both tags, and the é separates words like a
    // space.
    const std::pair<QString, QStringList> cases[] = {
        {"DOG's house", {"dog", "house"}},        {"dogs and cats", {"dog"}},
        {"cats, a house", {"house", "cat"}},      {"the ox", {}},
        {"things like this one", {"ing", "thi"}}, {"cafédog", {"dog"}},
    };
    for (const auto& [script, words] : cases)
        EXPECT_EQ(analyse(script)[0]->justWords(), words) << qPrintable(script);
}

TEST_F(SentencesManagerTest, TheFirstWordWithMostPicturesIsPopularAndRepeatsCountOnce) {
    // "cat" finds 1 picture, "dog" and "cage" 2 each, and "dog" comes first. No picture is found
    // by two different words, so there is no popular one.
    const SentencePtr sentence = analyse("A cat, a dog, a cage, dogs, a dog")[0];
    EXPECT_EQ(sentence->popularWord, "dog");
    EXPECT_EQ(sentence->popWordCount, 2);
    QStringList pictures;
    for (const ImageForWordData& pair : sentence->imageForWord)
        pictures << pair.imageFilename;
    EXPECT_THAT(pictures, ElementsAre("cat.svg", "kennel.svg", "dog.svg", "Zoo.svg", "cage.svg"));
    EXPECT_EQ(sentence->popularImage, "");
    EXPECT_EQ(sentence->popImageCount, 0);
}

TEST_F(SentencesManagerTest, ThePictureThatMostWordsFindIsPopularOnceAnAnalysis) {
    using Popular = std::pair<QString, int>;
    const auto popularOf = [this](const QString& script) {
        // Sentences with the same text would be kept from the run before, so each script starts
        // from an empty list.
        project->sentences.clear();
        std::vector<Popular> popular;
        for (const SentencePtr& sentence : analyse(script))
            popular.emplace_back(sentence->popularImage, sentence->popImageCount);
        return popular;
    };
    // dog.svg has all three tags and cat.svg two. The first sentence takes dog.svg, the second
    // cat.svg, and the third is left with pictures that a single word finds, which is not enough.
    EXPECT_THAT(popularOf(QString("dog pet animal.").repeated(3)),
                ElementsAre(Popular("dog.svg", 3), Popular("cat.svg", 2), Popular("", 0)));
    // Among equals, capitals sort first.
    EXPECT_THAT(popularOf("lion cage. dog pet"), ElementsAre(Popular("Zoo.svg", 2), Popular("dog.svg", 2)));
}

TEST_F(SentencesManagerTest, KeepsOnlySentencesWhoseTextIsExactlyTheSame) {
    const std::vector<SentencePtr> before = analyse("A dog. A cat. A lion");
    const std::vector<SentencePtr> after = analyse(" A lion.A cat.A dog");
    // Compares pointers, so a kept sentence is the same object. " A cat" and "A cat" differ by the
    // space, so that one is new.
    EXPECT_THAT(after, ElementsAre(before[2], testing::Ne(before[1]), before[0]));
}

TEST_F(SentencesManagerTest, RepeatedSentencesKeepTheirOwnTakes) {
    const std::vector<SentencePtr> before = analyse("Again.Again");
    ASSERT_NE(before[0], before[1]);
    const std::vector<SentencePtr> after = analyse("Again.Again.Again");
    // An old sentence is reused once and in order, so equal texts do not end up sharing one
    // object. The third has none left and gets a new one.
    EXPECT_THAT(after, ElementsAre(before[0], before[1], testing::Not(testing::AnyOfArray(before))));
}

} // namespace
} // namespace qm
