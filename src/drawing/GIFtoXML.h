#pragma once

#include "runtime/formats/Xml.h"

/// The picture data of an animated element: `<data gif="…"/>`, with the whole GIF file in Base64.
namespace qm::GIFtoXML {

inline XmlElement encode(const QByteArray& file) {
    XmlElement data("data");
    data.setAttribute("gif", QString::fromLatin1(file.toBase64()));
    return data;
}

/// The element may have any name.
inline QByteArray decode(const XmlElement& data) {
    return QByteArray::fromBase64(data.attribute("gif").toLatin1());
}

} // namespace qm::GIFtoXML
