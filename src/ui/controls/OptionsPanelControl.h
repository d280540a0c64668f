#pragma once

#include "bus/Message.h"
#include "data/ProjectData.h"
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
    void setHandShown(bool shown);
    void openPicker(Message<ProjectPtr> message);

    ProjectPtr _project;
    std::shared_ptr<AssetOptionsPanel> _bar;
    Subscription _onOptionsChanged;
    Subscriptions _controls;
};

} // namespace qm
