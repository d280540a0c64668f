#pragma once

#include "drawing/element/ElementProperties.h"

namespace qm {

/// Reads the `element` of a folio into an element record.
class ElementPropertiesFactory {
public:
    /// Always gives a record: what cannot be read is logged and left out.
    static ElementPropertiesPtr build(const XmlElement& xml);
};

} // namespace qm
