#pragma once

#include "data/PublishLinks.h"
#include "ui/screens/dialogs/DialogBase.h"

namespace qm {

/// Shows a published video's link and embed code for copying, and opens the link when asked.
class DialogShowLinkDetails : public DialogBase {
public:
    explicit DialogShowLinkDetails(const PublishLinks& links);
};

} // namespace qm
