#pragma once

#include "data/SentenceData.h"
#include "data/serialisation/ISerialiser.h"

namespace qm {

/// The `sentence` element with its `words`.
class SentenceSerialiser : public ISerialiser<SentencePtr> {
public:
    XmlElement serialise(const SentencePtr& sentence) const override;
    SentencePtr deserialise(const XmlElement& xml) const override;
};

} // namespace qm
