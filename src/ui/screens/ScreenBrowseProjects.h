#pragma once

#include "ui/screens/ScreenBase.h"

namespace qm {

class Scroller;

/// The list of stored projects. It lies over the current page, which its back button returns to.
class ScreenBrowseProjects : public ScreenBase {
public:
    ScreenBrowseProjects();

protected:
    void kill() override;

private:
    void buildList();

    std::shared_ptr<ContainerBase> _scrollArea = std::make_shared<ContainerBase>();
    std::shared_ptr<Scroller> _scroller;
    DisplayObjectPtr _noProjects;
    Subscription _onRefresh;
};

} // namespace qm
