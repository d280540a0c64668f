#pragma once

#include "ui/screens/dialogs/DialogBase.h"

namespace qm {

/// The toast that says what is wrong with a form. It goes at the first press, or after a while by itself.
class DialogErrorControl : public DialogBase {
public:
    explicit DialogErrorControl(const QString& text);
};

} // namespace qm
