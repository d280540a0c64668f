/*
 * Holds the active project and changes it, or the store, as bus messages ask. New, load and delete
 * can replace it, while colour choices and saves without a payload act on it. Loading saves the
 * project being left, then passes the new one on to be split into sentences. Exit goes through the
 * same save message.
 */
#include "control/ProjectManager.h"

#include "bus/OrvelleBus.h"
#include "common/ui/utilities/SupportLog.h"
#include "control/SentencesManager.h"
#include "control/WorkflowManager.h"
#include "runtime/Application.h"

namespace qm {
namespace {

constexpr auto REPORTER = "control::ProjectManager";
constexpr auto SAVE_FAILED =
    "Your project could not be saved. Please check that there is free storage space.";

} // namespace

ProjectManager::ProjectManager() {
    _subscriptions += OrvelleBus::listen(MSG_NEW_PROJECT, this, &ProjectManager::startNewProject);
    _subscriptions += OrvelleBus::listen(MSG_SAVE_PROJECT, this, &ProjectManager::saveProject);
    _subscriptions += OrvelleBus::listen(MSG_LOAD_PROJECT, this, &ProjectManager::loadProject);
    _subscriptions += OrvelleBus::listen(MSG_DELETE_PROJECT, this, &ProjectManager::deleteProject);
    _subscriptions +=
        OrvelleBus::listen(MSG_SELECTED_BACKGROUND_COLOUR, this, &ProjectManager::newBackgroundColour);
    _subscriptions += OrvelleBus::listen(MSG_SELECTED_LINE_COLOUR, this, &ProjectManager::newlineColour);
    _subscriptions += OrvelleBus::listen(MSG_SELECTED_LINE_NO_COLOUR, this, &ProjectManager::lineNotColoured);
    _subscriptions += Application::onExit([] { OrvelleBus::tell(MSG_SAVE_PROJECT); });
}

void ProjectManager::startNewProject() {
    _activeProject = std::make_shared<ProjectData>();
    OrvelleBus::tell(WorkflowManager::MSG_SHOW_ENTER_SCRIPT, _activeProject);
}

void ProjectManager::saveProject(const ProjectPtr& project) {
    // An absent payload selects the active project. One with an empty script is not stored, so a
    // project that was started and left blank adds nothing to the list.
    const ProjectPtr& toSave = project ? project : _activeProject;
    if (toSave->script.isEmpty())
        return;
    try {
        _allProjects.saveProject(toSave);
    } catch (const FileError& error) {
        SupportLog::report(REPORTER, QString("saveProject: ") + error.what(), LogLevel::CaughtError);
        OrvelleBus::tell(WorkflowManager::MSG_SHOW_MESSAGE_DIALOG, SAVE_FAILED);
    }
}

void ProjectManager::loadProject(const ProjectPtr& project) {
    // Only the active project is saved at exit, so this is the last chance for the one that is left.
    if (project != _activeProject)
        OrvelleBus::tell(MSG_SAVE_PROJECT);
    // Assigned after the save above, which finds the project being left through this same pointer.
    _activeProject = project;
    OrvelleBus::tell(WorkflowManager::MSG_SHOW_LOADING);
    OrvelleBus::tell(SentencesManager::MSG_SCRIPT_TO_SENTENCES, project);
}

void ProjectManager::deleteProject(const ProjectPtr& project) {
    try {
        _allProjects.deleteProject(*project);
    } catch (const FileError& error) {
        SupportLog::report(REPORTER, QString("deleteProject: ") + error.what(), LogLevel::CaughtError);
    }
    // The list decides, not the exception: if a failed deletion leaves the project listed, it also
    // stays active. Ids are compared below, so another object for the same project counts as the
    // active one. The replacement is an empty project rather than null, because the other methods
    // use the pointer unchecked.
    const bool stillStored = std::ranges::count(JotlyAllProjectsData::projects, project) > 0;
    if (project->uniqueID == _activeProject->uniqueID && !stillStored)
        _activeProject = std::make_shared<ProjectData>();
    OrvelleBus::tell(MSG_PROJECT_LIST_REFRESH);
}

void ProjectManager::newBackgroundColour(int colour) {
    // `std::exchange` returns the former colour, so choosing the same one again tells nothing.
    if (std::exchange(_activeProject->options.backgroundColour, colour) != colour)
        OrvelleBus::tell(MSG_PROJECT_OPTIONS_CHANGED);
}

void ProjectManager::newlineColour(int colour) {
    _activeProject->options.multiColourMode = false;
    _activeProject->options.lineColour = colour;
    OrvelleBus::tell(MSG_PROJECT_OPTIONS_CHANGED);
}

// The line colour stays in the options; `generateElement` still writes it, next to the filled
// effect that this mode selects.
void ProjectManager::lineNotColoured() {
    _activeProject->options.multiColourMode = true;
    OrvelleBus::tell(MSG_PROJECT_OPTIONS_CHANGED);
}

} // namespace qm
