#pragma once

#include "common/ui/BookClip.h"
#include "data/ProjectData.h"

namespace qm {

/// One stored project in the list. A tap opens it, and a tap on its bin asks to delete it.
class ProjectPanelControl : public BookClip {
public:
    explicit ProjectPanelControl(ProjectPtr stored);

    const ProjectPtr project;

private:
    Subscriptions _controls;
};

} // namespace qm
