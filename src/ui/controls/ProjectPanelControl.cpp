/*
 * Shows a stored project's name, script, counts and picture as they were when the row was made,
 * and turns taps into bus messages that carry the project.
 */
#include "ui/controls/ProjectPanelControl.h"

#include "bus/OrvelleBus.h"
#include "common/ui/utilities/ImageFunctions.h"
#include "control/ProjectManager.h"
#include "control/WorkflowManager.h"
#include "ui/symbols/RowSymbols.h"

namespace qm {

ProjectPanelControl::ProjectPanelControl(ProjectPtr stored) : project(std::move(stored)) {
    const auto asset = add<AssetProjectPanel>();
    asset->projectName->setText(project->name);
    asset->script->setText(project->script);
    asset->countSentence->setText(QString::number(project->sentences.size()));
    asset->countImage->setText(QString::number(project->imageCount()));
    asset->countAudio->setText(QString::number(project->audioCount()));
    if (!project->thumbnail.isEmpty())
        asset->thumbnail->content->addChild(ImageFunctions::dataToImage(project->thumbnail));

    _controls += asset->btnBin->on(TAP, [this](const PointerEvent& tap) {
        // The bin lies inside the row, so an unstopped tap would go on to the row's own handler
        // and open the project that is to be deleted.
        tap.stopPropagation();
        OrvelleBus::tell(WorkflowManager::MSG_CONFIRM_DELETE_PROJECT, project);
    });
    _controls += on(TAP, [this] { OrvelleBus::tell(ProjectManager::MSG_LOAD_PROJECT, project); });
}

} // namespace qm
