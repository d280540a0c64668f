#pragma once

#include "data/ProjectData.h"
#include "ui/screens/dialogs/DialogBase.h"

namespace qm {

/// Six papers in the project's background colour. The choice is written into the project's options.
class DialogTexturePicker : public ChooserDialog {
public:
    explicit DialogTexturePicker(const ProjectPtr& project);
};

} // namespace qm
