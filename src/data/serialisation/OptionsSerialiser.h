#pragma once

#include "data/JotlyProjectOptionsData.h"
#include "data/serialisation/ISerialiser.h"

namespace qm {

/// The `options` element: the look of a project.
class OptionsSerialiser : public ISerialiser<JotlyProjectOptionsData> {
public:
    XmlElement serialise(const JotlyProjectOptionsData& options) const override;
    JotlyProjectOptionsData deserialise(const XmlElement& xml) const override;
};

} // namespace qm
