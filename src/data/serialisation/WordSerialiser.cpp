/*
 * Stores a keyword and its picture as two escaped attributes, in which the words "null" and
 * "undefined" become empty and therefore read back as empty texts.
 */
#include "data/serialisation/WordSerialiser.h"

#include "data/serialisation/ProjectText.h"

namespace qm {

XmlElement WordSerialiser::serialise(const ImageForWordData& pair) const {
    XmlElement xml("word");
    xml.setAttribute("text", ProjectText::escapeNotNull(pair.word));
    xml.setAttribute("image", ProjectText::escapeNotNull(pair.imageFilename));
    return xml;
}

ImageForWordData WordSerialiser::deserialise(const XmlElement& xml) const {
    return {ProjectText::unescape(xml.attribute("text")), ProjectText::unescape(xml.attribute("image"))};
}

} // namespace qm
