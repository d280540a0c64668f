#pragma once

#include "runtime/formats/Xml.h"

namespace qm {

/// Writes a record as XML.
class ISerializer {
public:
    virtual ~ISerializer() = default;
    virtual XmlElement serialize() const = 0;
};

} // namespace qm
