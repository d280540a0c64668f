#pragma once

#include "control/WorkflowManager.h"
#include "runtime/display/Sprite.h"

namespace qm {

struct AssetOptionsPanel;

/// The buttons that change a video's look: the hand, the two colours and the paper.
class OptionsPanelControl : public Sprite {
public:
    /// Raised before each button acts.
    static constexpr Event<> CHANGE{"change"};

    explicit OptionsPanelControl(ProjectPtr project);

private:
    void reflectOptions();
    void tidyUp() { _onOptionsChanged.cancel(); }

    void showHand() { setHandShown(true); }
    void hideHand() { setHandShown(false); }
    void setBackcolour() { openPicker(WorkflowManager::MSG_USER_CHOOSE_BACKGROUND_COLOUR); }
    void setLineColour() { openPicker(WorkflowManager::MSG_USER_CHOOSE_LINE_COLOUR); }
    void selectTexture() { openPicker(WorkflowManager::MSG_USER_CHOOSE_TEXTURE); }
    void setHandShown(bool shown);
    void openPicker(Message<ProjectPtr> message);

    ProjectPtr _project;
    std::shared_ptr<AssetOptionsPanel> _bar;
    Subscription _onOptionsChanged;
    Subscriptions _controls;
};

} // namespace qm
