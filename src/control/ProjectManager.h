#pragma once

#include "bus/Message.h"
#include "data/JotlyAllProjectsData.h"
#include "runtime/Subscription.h"

namespace qm {

/// Owns the project store and the active project: starts, saves, opens and deletes projects, and
/// applies the colour choices.
class ProjectManager {
public:
    static constexpr Message<> MSG_NEW_PROJECT{"msg_new_project"};
    /// Without a payload, the active project.
    static constexpr Message<ProjectPtr> MSG_SAVE_PROJECT{"msg_save_project"};
    static constexpr Message<ProjectPtr> MSG_LOAD_PROJECT{"msg_load_project"};
    static constexpr Message<ProjectPtr> MSG_DELETE_PROJECT{"msg_delete_project"};
    static constexpr Message<> MSG_PROJECT_LIST_REFRESH{"msg_project_list_refresh"};
    /// The payload may be absent.
    static constexpr Message<ProjectPtr> MSG_PROJECT_OPTIONS_CHANGED{"msg_project_options_changed"};
    static constexpr Message<int> MSG_SELECTED_BACKGROUND_COLOUR{"msg_selected_background_colour"};
    static constexpr Message<int> MSG_SELECTED_LINE_COLOUR{"msg_selected_line_colour"};
    static constexpr Message<> MSG_SELECTED_LINE_NO_COLOUR{"msg_selected_line_no_colour"};

    ProjectManager();

private:
    void startNewProject();
    void saveProject(const ProjectPtr& project);
    void loadProject(const ProjectPtr& project);
    void deleteProject(const ProjectPtr& project);
    void newBackgroundColour(int colour);
    void newlineColour(int colour);
    void lineNotColoured();

    JotlyAllProjectsData _allProjects;
    ProjectPtr _activeProject = std::make_shared<ProjectData>();
    Subscriptions _subscriptions;
};

} // namespace qm
