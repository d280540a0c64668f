#pragma once

#include "ui/screens/dialogs/DialogBase.h"

namespace qm {

/// The main menu, which drops down from the title bar.
class DialogJotlyMenu : public DialogBase {
public:
    DialogJotlyMenu();

private:
    template <class Item>
    DisplayObject& addItem();
};

} // namespace qm
