/*
 * Exercises the page that gives each sentence of a script a picture and a voiceover, from keyword
 * links and the picture chooser to recording and leaving for the video. goToPictures builds the
 * page from a text, rows are then addressed by index through the fixture, and results are read
 * from the project's sentences as well as from the screen. Recording runs on a microphone that the
 * fixture holds and feeds with samples, in step with a clock moved by hand.
 */
#include "control/ProjectManager.h"
#include "control/QMImageLibrary.h"
#include "control/VoiceoverManager.h"
#include "runtime/audio/Microphone.h"
#include "runtime/formats/Zip.h"
#include "ui/UiTest.h"
#include "ui/controls/KeywordLinks.h"
#include "ui/controls/SentencePanelControl.h"
#include "ui/controls/ShowSVGThumbControl.h"
#include "ui/screens/LoadingProgressScreen.h"
#include "ui/screens/dialogs/DialogRecording.h"
#include "ui/screens/dialogs/DialogSelectImage.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PicturesPage : public UiTest {
public:
    PicturesPage() {
        // The factory captures this, so the destructor has to clear it before the fixture is gone.
        Microphone::use([this](const MicrophoneSettings&) { return _microphone; });
    }
    ~PicturesPage() override { Microphone::use({}); }

    SentenceData& sentence(int row) const { return *project->sentences.at(row); }

    // The views belong to the stage, so a pointer is good only as long as its row stays there. A
    // row that does not exist makes at() throw, which fails the test.
    template <class View = DisplayObject>
    std::vector<View*> inRow(int row, const QString& name = {}) {
        return findAll<View>(*findAll<SentencePanelControl>(*stage).at(row), name);
    }

    void pressInRow(int row, const QString& name) { press(*inRow(row, name).at(0)); }
    QString timeOf(int row) { return inRow<TextField>(row, "timing").at(0)->text(); }
    std::vector<ShowSVGThumbControl*> offered() {
        return findAll<ShowSVGThumbControl>(find<DialogSelectImage>());
    }

    /// Waits out the countdown, speaks and presses the recording dialog away.
    void speak(int seconds) {
        // One millisecond more than the three-second countdown, so that the samples arrive once
        // recording has begun.
        clock.advance(3001);
        // Samples and clock cover the same time: 2 seconds are 44,100 samples and 2000 ms.
        _microphone->deliverSamples(std::vector<float>(seconds * 22'050, 0.25F));
        clock.advance(seconds * 1000);
        press(find<DialogRecording>());
    }

    /// Opens a library in which the dog's picture waits for an image that never arrives, and the cat's is
    /// plain.
    static void openSlowDogLibrary() {
        const QByteArray slow =
            R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink">)"
            R"(<rect width="300" height="150"/>)"
            R"(<image width="9" height="9" xlink:href="http://127.0.0.1:9/never.png"/></svg>)";
        const QByteArray plain =
            R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="300" height="150"/></svg>)";
        // The object itself is dropped on return; constructing it is what puts the pictures within
        // reach of static calls such as getSVGImageData.
        const QMImageLibrary opened(R"(<data><item><tags>dog</tags><enclosure url="slow.svg"/></item>)"
                                    R"(<item><tags>cat</tags><enclosure url="plain.svg"/></item></data>)",
                                    *writeZip({{"slow.svg", slow}, {"plain.svg", plain}}));
    }

private:
    std::shared_ptr<Microphone> _microphone = std::make_shared<Microphone>();
};

TEST(KeywordLinks, AreFoundOnThePlainText) {
    const struct {
        QString text;
        QStringList keywords, links;
    } cases[] = {
        {"Dogs chase the cat", {"cat", "dog"}, {"Dogs=dog", "cat=cat"}},
        {"A category of cat_food, CATS and catering", {"cat"}, {"CATS=cat"}},
        {"Cats catting", {"cat", "cats", "catt"}, {"Cats=cats", "catting=catt"}},
        {"<font> & event: color",
         {"event", "font", "color", "href"},
         {"font=font", "event=event", "color=color"}},
        {"🍵 tea茶", {"tea"}, {"tea=tea"}},
    };
    // A keyword has to start a word and may be followed by a short ending: cat finds CATS but not
    // category or catering, nor cat_food, where the underscore carries the word on. Where several
    // fit, the longer is taken, so Cats goes to cats.
    for (const auto& [text, keywords, expected] : cases) {
        QStringList links;
        // start and length count the UTF-16 units of the text as given. The cup takes two of them,
        // so tea, after the cup and a space, starts at 3 and not at 2.
        for (const KeywordLink& link : findKeywordLinks(text, keywords))
            links.append(text.mid(link.start, link.length) + '=' + link.keyword);
        EXPECT_EQ(links, expected);
    }
}

TEST_F(PicturesPage, AKeywordOffersItsOwnPicturesAndOnlyItsRowTakesTheChoice) {
    goToPictures("A <b>dog</b> & a tree. The dog barks.");
    EXPECT_EQ(inRow<TextField>(0, "words").at(0)->text(), "A <b>dog</b> & a tree");
    const QString otherRow = sentence(1).selectedImageFilename;
    pressInRow(0, "darkRight");
    EXPECT_TRUE(sentence(0).chooseNoImage);

    // A cancelled chooser leaves its row deaf to the next one's answer.
    press(*inRow<ShowSVGThumbControl>(1).at(0));
    press("btnCancel");

    pressWords("tree");
    for (const auto* thumbnail : offered())
        EXPECT_TRUE(sentence(0).imageForWordExists("tree", thumbnail->imageData->filename));
    const QString chosen = offered().back()->imageData->filename;
    press(*offered().back());

    EXPECT_EQ(openDialogs(), 0);
    EXPECT_EQ(sentence(0).selectedImageFilename, chosen);
    EXPECT_FALSE(sentence(0).chooseNoImage);
    EXPECT_EQ(inRow<ShowSVGThumbControl>(0).at(0)->imageData->filename, chosen);
    EXPECT_EQ(sentence(1).selectedImageFilename, otherRow);
}

TEST_F(PicturesPage, ASentenceWithoutCandidatesStaysWithoutAPicture) {
    goToPictures("Xqzzy vrrk blpt.");
    pressInRow(0, "darkLeft");
    EXPECT_TRUE(sentence(0).chooseNoImage);
    press("btnNext");
    EXPECT_EQ(textOf("message"), "There needs to be at least one image in order to create a video!");
}

TEST_F(PicturesPage, TheChooserShowsTheFirst41InRowsOfFive) {
    OrvelleBus::tell(WorkflowManager::MSG_SHOW_SELECT_IMAGE, QStringList(50, "missing.svg"));
    ASSERT_EQ(offered().size(), 41);
    // Columns and rows are 150 apart, starting at (5, 50): index 4 is the fifth column, 5 + 4 *
    // 150 = 605, and index 40 opens the ninth row, 50 + 8 * 150 = 1250.
    EXPECT_EQ(offered()[4]->localToGlobal({}), QPointF(605, 50));
    EXPECT_EQ(offered()[40]->localToGlobal({}), QPointF(5, 1250));
    stage->tap({140, 40});
    EXPECT_EQ(openDialogs(), 1);
}

TEST_F(PicturesPage, ARowFollowsItsTakeFromCountdownToDeletion) {
    goToPictures(QString(30, 'x') + ". The dog runs.");
    EXPECT_EQ(timeOf(0), "3s");

    pressInRow(0, "voiceover");
    EXPECT_EQ(textOf("recordingTime"), "Start in 3");
    EXPECT_EQ(inRow(0, "recordBacking").size(), 1);
    EXPECT_EQ(inRow(1, "recordBacking").size(), 0);
    speak(4);
    EXPECT_FALSE(shows("recordBacking"));

    pressInRow(1, "voiceover");
    // A take runs on for a second after its dialog is pressed away, and until then the other row
    // cannot start one; hence the wait of 1100 ms.
    EXPECT_EQ(openDialogs(), 0) << "another take began during the last second of this one";
    clock.advance(1100);
    EXPECT_EQ(inRow(0, "recorded").size(), 1);
    EXPECT_EQ(timeOf(0), "6s");

    pressInRow(0, "voiceover");
    press("bin");
    EXPECT_EQ(textOf("message"), "Completely remove the voiceover?");
    press("btnTick");
    EXPECT_FALSE(shows("recorded"));
    EXPECT_EQ(timeOf(0), "3s");
}

TEST_F(PicturesPage, DoublePressesNeverLoseATake) {
    goToPictures("The dog runs.");
    pressInRow(0, "voiceover");
    speak(2);
    clock.advance(1100);

    for (const char* answer : {"btnTick", "bin"}) {
        pressInRow(0, "voiceover");
        // Measured once, because the first tap closes this question and the second has to land on
        // the same spot of whatever follows it.
        const QPointF place = centreOf(find(answer));
        stage->tap(place);
        stage->tap(place);
        clock.advance(5000);
        EXPECT_EQ(openDialogs(), 0) << answer;
        EXPECT_TRUE(shows("recorded")) << answer;
        EXPECT_EQ(timeOf(0), "4s") << answer;
    }
}

TEST_F(PicturesPage, TheNameIsSavedOnLeavingItsFieldUnlessItIsBlank) {
    goToPictures("The dog runs.");
    note(ProjectManager::MSG_SAVE_PROJECT);
    type("projectName", " Walkies ");
    pressReturn();
    type("projectName", "   ");
    stage->tap(BESIDE_DIALOG);
    EXPECT_EQ(project->name, " Walkies ");
    EXPECT_THAT(told(), ElementsAre("msg_save_project", "msg_save_project"));
}

TEST_F(PicturesPage, HammeringNextMakesOneVideoOfMeasuredPictures) {
    note(WorkflowManager::MSG_SHOW_IMAGE_AND_VOICEOVER, WorkflowManager::MSG_SHOW_YOUR_VIDEO_SCREEN);
    const QPointF next = centreOf(find("btnNext"));
    // 300 taps 10 ms apart hit the same place for three seconds, across the change of page, yet
    // each step may be told only once.
    for (int press = 0; press < 300; ++press) {
        stage->tap(next);
        clock.advance(10);
    }
    EXPECT_THAT(told(), ElementsAre("msg_show_image_and_voiceover", "msg_show_your_video_screen"));

    double lastX = -1;
    for (const XmlElement& element : project->xmlOutput.children("element")) {
        const double x = element.attribute("currentPosX").toDouble();
        // std::exchange hands back the previous x while storing this one, so the positions must
        // strictly rise. Starting from -1 lets the first be 0.
        EXPECT_GT(x, std::exchange(lastX, x));
    }
    EXPECT_GT(lastX, 0);
}

TEST_F(PicturesPage, NextWaitsUnderTheOverlayForASecondFromItsFirstPress) {
    openSlowDogLibrary();
    goToPictures("The dog runs.");
    note(WorkflowManager::MSG_PROCESS_SENTENCES, VoiceoverManager::MSG_REQUEST_RECORD_VOICEOVER_FOR_SENTENCE);
    const QPointF next = centreOf(find("btnNext"));
    stage->tap(next);
    EXPECT_TRUE(shows<LoadingProgressScreen>());
    clock.advance(500);
    pressInRow(0, "voiceover");
    stage->tap(next);
    // At 500 + 499 = 999 ms after the first press nothing is told yet, and one more makes the full
    // second. The second press neither restarts the wait nor adds a message.
    clock.advance(499);
    EXPECT_THAT(told(), IsEmpty());
    EXPECT_FALSE(shows<DialogRecording>());
    clock.advance(1);
    EXPECT_THAT(told(), ElementsAre("msg_process_sentences"));
    clock.advance(2000);
    EXPECT_THAT(told(), IsEmpty());
}

TEST_F(PicturesPage, AClosedChoosersUnfinishedPicturesHoldNothingBack) {
    openSlowDogLibrary();
    goToPictures("The cat runs.");
    OrvelleBus::tell(WorkflowManager::MSG_SHOW_SELECT_IMAGE, QStringList{"slow.svg"});
    clock.advance(600);
    press("btnCancel");
    note(WorkflowManager::MSG_PROCESS_SENTENCES);
    // No time passes between this press and the check, so Next must go ahead at once: the row's
    // own picture is done, and the one that never finishes belonged to the chooser.
    press("btnNext");
    EXPECT_THAT(told(), ElementsAre("msg_process_sentences"));
    clock.advance(10'000);
    EXPECT_EQ(QMImageLibrary::getSVGImageData("slow.svg")->totalSizePixels, std::nullopt)
        << "the chooser's rendering went on after it closed";
}

} // namespace
} // namespace qm
