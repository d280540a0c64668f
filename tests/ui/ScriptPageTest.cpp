/*
 * Checks how a typed script becomes a project: the limits on its length, the flag that records an
 * edit, the split into sentences and the way back from storage. Scripts go in through the text
 * field and come out as `project`, which the fixture sets when a page is shown. Only the test of
 * sentences under way skips the field and speaks to the page over the bus.
 */
#include "control/SentencesManager.h"
#include "data/JotlyAllProjectsData.h"
#include "ui/UiTest.h"
#include "ui/controls/ProjectPanelControl.h"
#include "ui/controls/SentencePanelControl.h"
#include "ui/screens/ScreenImageAndVoice.h"
#include "ui/screens/ScreenWriteScript.h"

namespace qm {
namespace {

using ScriptPage = UiTest;

TEST_F(ScriptPage, TheSampleFitsItsFieldGetsFourPicturesAndShowsOnlyOnce) {
    const auto& field = find<TextField>("script");
    EXPECT_EQ(field.text(), ScreenWriteScript::SAMPLE_SCRIPT);
    EXPECT_LE(field.textHeight(), field.height());

    press("btnNext");
    waitFor<ScreenImageAndVoice>();
    // A set drops repeats, so four pictures of which two shared a file would leave fewer than four
    // names here.
    QSet<QString> pictures;
    for (const SentencePtr& sentence : project->sentences)
        pictures.insert(sentence->selectedImageFilename);
    EXPECT_EQ(project->imageCount(), 4);
    EXPECT_EQ(pictures.size(), 4);

    // The sample belongs to the first script page after a start, so the second page of the same
    // run begins empty.
    press("menu");
    pressWords("Create new");
    EXPECT_EQ(textOf("script"), "");
}

TEST_F(ScriptPage, AScriptNeedsTenCharactersAndTakesAtMost3500) {
    type("script", QString(4000, 'a'));
    EXPECT_EQ(textOf("script").size(), 3500);

    // Nine characters are one too few. The refusal must keep the text and store no project; ten
    // characters then pass.
    type("script", "123456789");
    press("btnNext");
    EXPECT_EQ(textOf("message"),
              "Your script should be several sentences long, even if you're producing a really short video.");
    press("btnOK");
    EXPECT_EQ(textOf("script"), "123456789");
    EXPECT_TRUE(JotlyAllProjectsData::projects.empty());

    goToPictures("1234567890");
    EXPECT_EQ(project->script, "1234567890");
}

TEST_F(ScriptPage, OnlyAnEditMarksTheScriptAsChanged) {
    goToPictures("The dog runs.");
    EXPECT_TRUE(project->scriptChanged);
    for (const auto& [script, changed] : {std::pair{"The dog runs.", false}, {"The dog runs!", true}}) {
        project->scriptChanged = false;
        press("btnPrev");
        // `type` empties the field before it writes, so the first case goes through an empty
        // script and back to the same words, and still counts as no change.
        goToPictures(script);
        EXPECT_EQ(project->scriptChanged, changed) << script;
    }
}

TEST_F(ScriptPage, EachSentenceTakesThePlaceOfTheFieldAndOfTheOneBefore) {
    for (const char* text : {"One", " Two"})
        OrvelleBus::tell(SentencesManager::MSG_PROCESSING_SENTENCE_TEXT,
                         std::make_shared<SentenceData>(text));
    EXPECT_FALSE(shows("script"));
    EXPECT_EQ(findAll(*stage, "content").size(), 1);
    EXPECT_EQ(textOf("content"), " Two");
    press("btnNext");
}

TEST_F(ScriptPage, OddScriptsReachTheNextPageAndSurviveReopening) {
    // Each script comes with its number of sentences. The first fills the limit exactly (5 x 700 =
    // 3500) without a full stop and is one sentence; marks without words make none; the fourth
    // ends without a full stop and its tail still counts, which makes three.
    const std::pair<QString, int> scripts[] = {
        {QString("word ").repeated(700), 1},
        {QString("a.").repeated(150), 150},
        {"?!.,;: ... !!!", 0},
        {"Tea 🍵 for two. 日本語 cat の文. שלום dog עולם", 3},
        {QString("Bell\a tab\t nul") + QChar(0) + "esc\x1b <b>&amp; ]]>", 1},
    };
    for (const auto& [script, sentences] : scripts) {
        goToPictures(script);
        const ProjectPtr typed = project;
        stage->snapshot();

        // After a restart the script can only come back through the list of stored projects.
        restart();
        press("menu");
        pressWords("Open project");
        const auto rows = findAll<ProjectPanelControl>(*stage);
        // Projects from earlier passes are in the list too, so the row is picked by its id.
        press(**std::ranges::find(rows, typed->uniqueID, [](auto* row) { return row->project->uniqueID; }));
        waitFor<ScreenImageAndVoice>();
        EXPECT_EQ(project->script, typed->script);
        EXPECT_EQ(std::ssize(findAll<SentencePanelControl>(*stage)), sentences) << script.toStdString();
        restart();
    }
}

} // namespace
} // namespace qm
