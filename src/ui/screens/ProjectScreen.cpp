/*
 * Puts the project's name into an editable header field and turns the header's events into saves
 * and page changes. Each save goes through saveName(), whether the field loses the focus or the
 * user goes back.
 */
#include "ui/screens/ProjectScreen.h"

#include "bus/OrvelleBus.h"
#include "control/ProjectManager.h"
#include "runtime/display/Stage.h"
#include "ui/symbols/PageSymbols.h"

namespace qm {

ProjectScreen::ProjectScreen(const QString& screenName, ProjectPtr project, Message<ProjectPtr> previousPage)
    : ScreenBase(screenName), _project(std::move(project)), _previousPage(previousPage) {}

void ProjectScreen::addProjectHeader(const std::shared_ptr<SectionTitle>& title) {
    const auto top = std::make_shared<AssetProjectTitleTop>();
    addChildAligned(top, Alignment::ALIGN_TOP);
    addChildAligned(title, Alignment::ALIGN_TOP);

    _projectName = top->projectName;
    _projectName->setText(_project->name);
    _controls += _projectName->on(TextField::FOCUS_OUT, this, &ProjectScreen::saveName);
    // Return only gives up the focus; the saving is left to the FOCUS_OUT handler above.
    _controls += _projectName->on(TextField::SUBMIT, [this] { stage()->setFocus(nullptr); });
    _controls += top->menu->on(PRESS, this, &ProjectScreen::showMenu);
    _controls += title->btnPrev->on(PRESS, this, &ProjectScreen::goPrev);
}

void ProjectScreen::saveName() {
    // A name of nothing but spaces leaves the old one in place, yet the project is still saved.
    // Any other name is stored with its outer spaces.
    if (!_projectName->text().trimmed().isEmpty())
        _project->name = _projectName->text();
    OrvelleBus::tell(ProjectManager::MSG_SAVE_PROJECT, _project);
}

void ProjectScreen::goPrev() {
    // The field may still have the focus here, so the typed name is taken before the project is
    // handed on.
    saveName();
    OrvelleBus::tell(_previousPage, _project);
}

} // namespace qm
