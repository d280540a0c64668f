#pragma once

#include "common/ui/controls/ContainerBase.h"

namespace qm {

class Console;
class WorkflowManager;

/// The root view. Putting it on a stage starts the app.
class Main : public ContainerBase {
public:
    Main();
    ~Main() override;

private:
    void init();
    void resize();

    std::shared_ptr<Console> _console;
    std::unique_ptr<WorkflowManager> _workflow;
    Subscription _onAdded, _onResize;
};

} // namespace qm
