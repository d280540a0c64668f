#pragma once

#include "runtime/formats/Xml.h"

namespace qm {

/// Writes one kind of object as an element of the project file, and reads it back.
template <class Object>
class ISerialiser {
public:
    virtual ~ISerialiser() = default;

    virtual XmlElement serialise(const Object& object) const = 0;
    /// A missing attribute reads as the empty text, 0 or false.
    virtual Object deserialise(const XmlElement& xml) const = 0;
};

} // namespace qm
