#pragma once

#include "drawing/element/ElementProperties.h"
#include "drawing/element/ISerializer.h"

namespace qm {

/// Writes an element record as the `element` of a folio. The record must outlive the serializer.
class ElementPropertiesXmlSerializer : public ISerializer {
public:
    explicit ElementPropertiesXmlSerializer(const ElementProperties& record) : _record(record) {}

    XmlElement serialize() const override;

private:
    const ElementProperties& _record;
};

} // namespace qm
