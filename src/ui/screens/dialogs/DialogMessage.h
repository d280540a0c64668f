#pragma once

#include "ui/screens/dialogs/DialogBase.h"

namespace qm {

struct MessageOptions {
    /// Told first when the press is on the text.
    PendingMessage optionalMessageClickText;
    PendingMessage optionalMessageOnAnyClose;
    /// Hides the page completely.
    bool dark = false;
};

/// A message that any press closes.
class DialogMessage : public DialogBase {
public:
    explicit DialogMessage(const QString& text, const MessageOptions& options = {});
};

} // namespace qm
