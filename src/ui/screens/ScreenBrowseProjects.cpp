/*
 * Lists the stored projects in a scrolling area and shows a notice in its place when there are
 * none. The list is filled once on construction and again on each refresh message, always from the
 * shared project data. The page's frame is built once and stays.
 */
#include "ui/screens/ScreenBrowseProjects.h"

#include "bus/OrvelleBus.h"
#include "control/ProjectManager.h"
#include "ui/controls/ProjectPanelControl.h"
#include "ui/controls/Scroller.h"
#include "ui/symbols/PageSymbols.h"
#include "ui/symbols/RowSymbols.h"

namespace qm {

// The scroll area is declared before the scroller, so it already exists when the scroller is made
// for it.
ScreenBrowseProjects::ScreenBrowseProjects()
    : ScreenBase("ui.screens::ScreenBrowseProjects"), _scroller(Scroller::forList(_scrollArea)),
      _noProjects(std::make_shared<AssetNoProjects>()) {
    _onRefresh =
        OrvelleBus::listen(ProjectManager::MSG_PROJECT_LIST_REFRESH, this, &ScreenBrowseProjects::buildList);

    const auto title = std::make_shared<AssetSectionTitle_BrowseProjects>();
    addChildAligned(std::make_shared<AssetBackground>(), Alignment::ALIGN_FULL);
    addAppHeader(title);
    addChildAligned(_scroller, Alignment::ALIGN_FULL);
    addChildAligned(_noProjects, Alignment::ALIGN_CENTER);
    _controls += title->btnPrev->on(PRESS, this, &ScreenBrowseProjects::removeFromParent);
    buildList();
}

void ScreenBrowseProjects::kill() {
    // Stops refresh messages from rebuilding the rows of a page that is being taken down.
    _onRefresh.cancel();
    ScreenBase::kill();
}

void ScreenBrowseProjects::buildList() {
    // Rows are not updated in place: all go, and one is made for each project in stored order.
    _scrollArea->removeChildren();
    for (const ProjectPtr& project : JotlyAllProjectsData::projects)
        _scrollArea->addChildAligned(std::make_shared<ProjectPanelControl>(project), Alignment::ALIGN_TOP);
    _scrollArea->setWidth(Theme::PAGE_WIDTH);
    // The height is the sum of the rows, so it can only be set once they are in.
    _scrollArea->setHeight(_scrollArea->itemTotalHeight());
    // An offset kept from a longer list could lie beyond the end of the new one.
    _scroller->setScrollX(0);
    _scroller->setScrollY(0);
    _noProjects->setVisible(JotlyAllProjectsData::projects.empty());
}

} // namespace qm
