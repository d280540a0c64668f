/*
 * Stacks the menu items over a barely visible veil; a press on an item sends its message and
 * closes the menu, while a press on the veil only closes it.
 */
#include "ui/screens/dialogs/DialogJotlyMenu.h"

#include "control/ProjectManager.h"
#include "control/WorkflowManager.h"
#include "ui/symbols/DialogSymbols.h"

namespace qm {

template <class Item>
DisplayObject& DialogJotlyMenu::addItem() {
    // The reference returned below relies on the parent keeping the item, as this pointer ends
    // with the call.
    const auto item = std::make_shared<Item>();
    addChildAligned(item, Alignment::ALIGN_TOP);
    return *item;
}

DialogJotlyMenu::DialogJotlyMenu() {
    constexpr double BARELY = 0.01;
    closeOnPressBeside(*addVeil(*this, {Theme::BLACK, BARELY}));
    addTitleBarSpacer(*this, BARELY);

    _controls += addItem<AssetMenuItem_CreateNew>().on(PRESS, [this] {
        // Two messages go out here, the save before the new project.
        OrvelleBus::tell(ProjectManager::MSG_SAVE_PROJECT);
        tellAndHide(ProjectManager::MSG_NEW_PROJECT);
    });
    closeOnPress(addItem<AssetMenuItem_OpenProject>(), WorkflowManager::MSG_SHOW_PROJECTS_BROWSE);
    closeOnPress(addItem<AssetMenuItem_YourAccount>(), WorkflowManager::MSG_SHOW_YOUR_ACCOUNT);
    closeOnPress(addItem<AssetMenuItem_AboutJotly>(), WorkflowManager::MSG_SHOW_ABOUT);
}

} // namespace qm
