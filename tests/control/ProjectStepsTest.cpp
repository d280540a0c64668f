/*
 * Drives the app through bus messages and checks what the user is shown and what survives a
 * restart. The fixture keeps `project` pointing at the project on screen and logs the noted
 * messages. told() hands that log over and empties it, so an expectation covers just the time
 * since the last call. Time is simulated and moves through clock.advance() and clock.runUntil().
 * reopen() ends the app without an exit notice, so what it reads back must have been saved before.
 */
#include "common/ui/utilities/SupportLog.h"
#include "control/JotterFakeFolio.h"
#include "control/SentencesManager.h"
#include "control/WorkflowTest.h"
#include "runtime/Application.h"
#include "runtime/time/Clock.h"
#include "support/FailingDisk.h"

namespace qm {
namespace {

using ProjectSteps = WorkflowTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(ProjectSteps, AScriptIsNamedAndSavedBeforeItIsAnalysed) {
    note(SentencesManager::MSG_SCRIPT_TO_SENTENCES, "analysis");
    project->script = "My title\nThe dog runs.";
    OrvelleBus::tell(WorkflowManager::MSG_PROCESS_SCRIPT, project);
    // The step waits 100 ms behind its overlay: at 99 ms nothing but the overlay has been told,
    // and the next millisecond starts the analysis.
    clock.advance(99);
    EXPECT_THAT(told(), ElementsAre("overlay"));
    clock.advance(1);
    EXPECT_THAT(told(), ElementsAre("analysis"));

    // The app ends before a sentence has been made, so the name must come from a save that
    // precedes the analysis. Opening the project analyses the script again, with the title line as
    // sentence 0.
    reopen();
    EXPECT_EQ(project->name, "My title");
    EXPECT_EQ(sentence(1).text, "The dog runs");
}

TEST_F(ProjectSteps, AStepThatWaitsForItsOverlayIsNotCutShortByTheNext) {
    enterScript("The dog runs.");
    std::vector<double> analysed, converted;
    subscriptions += OrvelleBus::listen(SentencesManager::MSG_SCRIPT_TO_SENTENCES,
                                        [&] { analysed.push_back(Clock::now()); });
    subscriptions += OrvelleBus::listen(JotterFakeFolio::MSG_CONVERT_PROJECT_TO_FOLIO,
                                        [&] { converted.push_back(Clock::now()); });
    const double start = Clock::now();
    OrvelleBus::tell(WorkflowManager::MSG_PROCESS_SENTENCES, project);
    clock.advance(50);
    // Arrives while the first step still waits. Both keep their own 100 ms, so the conversion
    // comes at 100 and the analysis at 50 + 100 = 150.
    OrvelleBus::tell(WorkflowManager::MSG_PROCESS_SCRIPT, project);
    clock.advance(1000);
    EXPECT_THAT(converted, ElementsAre(start + 100));
    EXPECT_THAT(analysed, ElementsAre(start + 150));
}

TEST_F(ProjectSteps, AProjectGoesFromScriptToVideo) {
    project->script = "The dog runs. The cat sleeps.";
    OrvelleBus::tell(WorkflowManager::MSG_PROCESS_SCRIPT, project);
    EXPECT_THAT(runUntilOverlayGoes(), ElementsAre("overlay", "no overlay", "pictures page"));
    OrvelleBus::tell(WorkflowManager::MSG_PROCESS_SENTENCES, project);
    EXPECT_THAT(runUntilOverlayGoes(), ElementsAre("overlay", "no overlay", "video page"));
    EXPECT_EQ(project->xmlOutput.children().size(), 2U);
    EXPECT_TRUE(project->folio.exists());
}

TEST_F(ProjectSteps, AProjectWithoutAPictureIsSavedButNotConverted) {
    enterScript("The dog runs.");
    sentence(0).chooseNoImage = true;
    OrvelleBus::tell(WorkflowManager::MSG_PROCESS_SENTENCES, project);
    // Ten times the wait of a step, so an overlay or a video page would be in the log by now.
    clock.advance(1000);
    EXPECT_THAT(told(), ElementsAre("There needs to be at least one image in order to create a video!"));
    reopen();
    EXPECT_TRUE(sentence(0).chooseNoImage);
}

TEST_F(ProjectSteps, AProjectWithoutAScriptIsNeverStored) {
    OrvelleBus::tell(ProjectManager::MSG_SAVE_PROJECT);
    Application::notifyExit();
    restart();
    EXPECT_THAT(JotlyAllProjectsData::projects, IsEmpty());
}

TEST_F(ProjectSteps, ClosingTheWindowSavesTheActiveProject) {
    enterScript("The dog runs.");
    sentence(0).selectedImageFilename = "chosen.svg";
    OrvelleBus::tell(ProjectManager::MSG_SELECTED_BACKGROUND_COLOUR, 0x123456);
    // The picture was set in memory without a message. The exit notice has to store it, because
    // reopen() drops the app without one.
    Application::notifyExit();
    reopen();
    EXPECT_EQ(sentence(0).selectedImageFilename, "chosen.svg");
    EXPECT_EQ(project->options.backgroundColour, 0x123456);
}

TEST_F(ProjectSteps, OpeningAnotherProjectSavesTheOneThatIsLeft) {
    enterScript("The first project.");
    const ProjectPtr first = project;
    OrvelleBus::tell(ProjectManager::MSG_NEW_PROJECT);
    enterScript("The second project.");
    sentence(0).selectedImageFilename = "chosen.svg";
    // restart() points `project` at a new project, so the id is copied while it still names the
    // second one.
    const QString id = project->uniqueID;

    // No save message and no exit notice follow the change of picture, so loading the first
    // project has to store the second.
    OrvelleBus::tell(ProjectManager::MSG_LOAD_PROJECT, first);
    EXPECT_THAT(runUntilOverlayGoes(), ElementsAre("overlay", "no overlay", "pictures page"));
    restart();
    // Searched by id, so the test does not depend on the order of the list.
    const auto left = std::ranges::find(JotlyAllProjectsData::projects, id, &ProjectData::uniqueID);
    EXPECT_EQ((*left)->sentences.at(0)->selectedImageFilename, "chosen.svg");
}

TEST_F(ProjectSteps, AFailedSaveIsLoggedAndShown) {
    enterScript("The dog runs.");
    project->name = "Renamed";
    {
        // The first disk operation fails, and just once. The block ends before reopen() needs the
        // disk.
        const FailingDisk disk(0, 1);
        OrvelleBus::tell(ProjectManager::MSG_SAVE_PROJECT);
    }
    EXPECT_THAT(
        told(),
        ElementsAre("Your project could not be saved. Please check that there is free storage space."));
    EXPECT_TRUE(SupportLog::getLog().contains("No space left"));
    reopen();
    // The earlier file is still whole, with the name taken from the script's first line.
    EXPECT_EQ(project->name, "The dog runs.");
}

TEST_F(ProjectSteps, DeletingReplacesTheActiveProjectOnlyWhenItIsTheDeletedOne) {
    note(ProjectManager::MSG_PROJECT_LIST_REFRESH, "refresh");
    enterScript("The first project.");
    const ProjectPtr first = project;
    OrvelleBus::tell(ProjectManager::MSG_NEW_PROJECT);
    enterScript("The second project.");

    OrvelleBus::tell(ProjectManager::MSG_DELETE_PROJECT, first);
    // The colour goes to the active project, so finding 5 in `project` proves that deleting the
    // first left the second active.
    OrvelleBus::tell(ProjectManager::MSG_SELECTED_LINE_COLOUR, 5);
    EXPECT_EQ(project->options.lineColour, 5);

    OrvelleBus::tell(ProjectManager::MSG_DELETE_PROJECT, project);
    // One refresh for each delete. Earlier entries went when enterScript() emptied the log.
    EXPECT_THAT(told(), ElementsAre("refresh", "refresh"));
    // The exit saves the active project, which would write the deleted one back if it were still
    // active.
    Application::notifyExit();
    restart();
    EXPECT_THAT(JotlyAllProjectsData::projects, IsEmpty()) << "the save at exit brought it back";
}

TEST_F(ProjectSteps, OnlyTheSameBackgroundColourChangesNothing) {
    note(ProjectManager::MSG_PROJECT_OPTIONS_CHANGED, "changed");
    OrvelleBus::tell(ProjectManager::MSG_SELECTED_BACKGROUND_COLOUR, 0xFFFFFF);
    EXPECT_THAT(told(), IsEmpty());

    OrvelleBus::tell(ProjectManager::MSG_SELECTED_BACKGROUND_COLOUR, 1);
    OrvelleBus::tell(ProjectManager::MSG_SELECTED_LINE_COLOUR, 2);
    OrvelleBus::tell(ProjectManager::MSG_SELECTED_LINE_COLOUR, 2);
    EXPECT_FALSE(project->options.multiColourMode);
    OrvelleBus::tell(ProjectManager::MSG_SELECTED_LINE_NO_COLOUR);
    // One background, two line colours and the switch to no colour make 4. Choosing line colour 2
    // again is reported, unlike a repeated background.
    EXPECT_EQ(told().size(), 4);
    // Options not named here have their defaults, so this also shows that the switch to no colour
    // keeps line colour 2.
    EXPECT_EQ(project->options, (JotlyProjectOptionsData{.backgroundColour = 1, .lineColour = 2}));
}

} // namespace
} // namespace qm
