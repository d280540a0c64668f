/*
 * Lets the user change a project's look through a row of buttons, and keeps those buttons in step
 * with its options. The hand buttons write the option and announce it, while the others only ask
 * for a chooser. The announcement comes back over the bus, and that is what redraws the row.
 */
#include "ui/controls/OptionsPanelControl.h"

#include "bus/OrvelleBus.h"
#include "common/ui/utilities/ImageFunctions.h"
#include "control/ProjectManager.h"
#include "ui/symbols/VideoSymbols.h"

namespace qm {

OptionsPanelControl::OptionsPanelControl(ProjectPtr project)
    : _project(std::move(project)), _bar(add<AssetOptionsPanel>()) {
    _onOptionsChanged = OrvelleBus::listen(ProjectManager::MSG_PROJECT_OPTIONS_CHANGED, this,
                                           &OptionsPanelControl::reflectOptions);

    _controls += _bar->btnHand->on(PRESS, this, &OptionsPanelControl::showHand);
    _controls += _bar->btnNoHand->on(PRESS, this, &OptionsPanelControl::hideHand);
    _controls += _bar->btnBackColour->on(PRESS, this, &OptionsPanelControl::setBackcolour);
    _controls += _bar->btnLineAndColour->on(PRESS, this, &OptionsPanelControl::setLineColour);
    _controls += _bar->btnTexture->on(PRESS, this, &OptionsPanelControl::selectTexture);
    // Off the stage the panel no longer follows the options, and nothing here subscribes it again
    // if it is put back.
    _controls += on(REMOVED_FROM_STAGE, this, &OptionsPanelControl::tidyUp);
    reflectOptions();
}

void OptionsPanelControl::reflectOptions() {
    const JotlyProjectOptionsData& options = _project->options;
    _bar->btnHand->setVisible(!options.showHand);
    _bar->btnNoHand->setVisible(options.showHand);
    ImageFunctions::recolour(_bar->btnBackColour->colourMe, options.backgroundColour);
    ImageFunctions::recolour(_bar->btnLineAndColour->colourMe,
                             options.multiColourMode ? Theme::BLACK : options.lineColour);
}

void OptionsPanelControl::setHandShown(bool shown) {
    // `CHANGE` goes out while the option still has its old value. The bus message must follow the
    // write, because `reflectOptions` reads the project.
    dispatch(CHANGE);
    _project->options.showHand = shown;
    OrvelleBus::tell(ProjectManager::MSG_PROJECT_OPTIONS_CHANGED, _project);
}

void OptionsPanelControl::openPicker(Message<ProjectPtr> message) {
    dispatch(CHANGE);
    OrvelleBus::tell(message, _project);
}

} // namespace qm
