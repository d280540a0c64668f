#pragma once

#include "data/ProjectData.h"
#include "data/serialisation/ISerialiser.h"

namespace qm {

/// The root of a project file. A root without `options` is no project, and reads as null.
class ProjectDataSerialiser : public ISerialiser<ProjectPtr> {
public:
    XmlElement serialise(const ProjectPtr& project) const override;
    ProjectPtr deserialise(const XmlElement& xml) const override;
};

} // namespace qm
