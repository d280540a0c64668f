#pragma once

#include "bus/Message.h"
#include "data/ProjectData.h"
#include "ui/screens/ScreenBase.h"

namespace qm {

class TextField;

/// A page that is headed by its project's editable name, and that leads back to the page before it.
class ProjectScreen : public ScreenBase {
protected:
    /// `previousPage` is told when the section title's back button is pressed.
    ProjectScreen(const QString& screenName, ProjectPtr project, Message<ProjectPtr> previousPage);

    void addProjectHeader(const std::shared_ptr<SectionTitle>& title);
    /// Takes the name as typed, unless it is blank, and saves the project.
    void saveName();

    const ProjectPtr _project;

private:
    void goPrev();

    Message<ProjectPtr> _previousPage;
    std::shared_ptr<TextField> _projectName;
};

} // namespace qm
