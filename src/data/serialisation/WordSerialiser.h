#pragma once

#include "data/ImageForWordData.h"
#include "data/serialisation/ISerialiser.h"

namespace qm {

/// The `word` element: a keyword and a picture found for it.
class WordSerialiser : public ISerialiser<ImageForWordData> {
public:
    XmlElement serialise(const ImageForWordData& pair) const override;
    ImageForWordData deserialise(const XmlElement& xml) const override;
};

} // namespace qm
