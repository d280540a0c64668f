#pragma once

#include "bus/OrvelleBus.h"
#include "control/ProjectManager.h"
#include "control/WorkflowManager.h"
#include "support/AppTest.h"

namespace qm {

/// The app without its pages: every manager, and a log of what the user would be shown.
class WorkflowTest : public AppTest {
public:
    WorkflowTest() {
        using W = WorkflowManager;
        note(W::MSG_SHOW_LOADING, "overlay");
        note(W::MSG_HIDE_LOADING, "no overlay");
        note(W::MSG_SHOW_IMAGE_AND_VOICEOVER, "pictures page");
        note(W::MSG_SHOW_YOUR_VIDEO_SCREEN, "video page");
        noteText(W::MSG_SHOW_MESSAGE_DIALOG, "");
        noteText(W::MSG_SHOW_MESSAGE_DIALOG_BLACK, "dark: ");
        subscriptions += OrvelleBus::listen(W::MSG_SHOW_ENTER_SCRIPT,
                                            [this](const ProjectPtr& shown) { project = shown; });
        restart();
    }

    /// Ends the app without warning, and starts it again on a new project.
    void restart() {
        _workflow.reset();
        _workflow.emplace();
        OrvelleBus::tell(WorkflowManager::MSG_APP_START);
        _log.clear();
    }

    /// Restarts and opens the newest project.
    void reopen() {
        restart();
        project = JotlyAllProjectsData::projects.at(0);
        OrvelleBus::tell(ProjectManager::MSG_LOAD_PROJECT, project);
        runUntilOverlayGoes();
    }

    /// Takes the project to the pictures-and-voice page.
    void enterScript(const QString& script) {
        project->script = script;
        OrvelleBus::tell(WorkflowManager::MSG_PROCESS_SCRIPT, project);
        runUntilOverlayGoes();
    }

    QStringList runUntilOverlayGoes() {
        EXPECT_TRUE(clock.runUntil([this] { return _log.contains("no overlay"); }));
        return told();
    }

    /// What was noted since the last call.
    QStringList told() { return std::exchange(_log, {}); }

    template <class Payload>
    void note(Message<Payload> message, const QString& entry) {
        subscriptions += OrvelleBus::listen(message, [this, entry] { _log.append(entry); });
    }

    void noteText(Message<QString> message, const QString& prefix) {
        subscriptions +=
            OrvelleBus::listen(message, [this, prefix](const QString& text) { _log.append(prefix + text); });
    }

    WorkflowManager& workflow() { return *_workflow; }

    SentenceData& sentence(std::size_t index) const { return *project->sentences.at(index); }

    ProjectPtr project;
    Subscriptions subscriptions;

private:
    QStringList _log;
    std::optional<WorkflowManager> _workflow;
};

} // namespace qm
