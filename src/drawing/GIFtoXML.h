#pragma once

#include "runtime/Result.h"
#include "runtime/formats/Xml.h"

/// The picture data of an animated element: `<data gif="…"/>`, with the whole GIF file in Base64.
namespace qm::GIFtoXML {

inline XmlElement encode(const QByteArray& file) {
    XmlElement data("data");
    data.setAttribute("gif", QString::fromLatin1(file.toBase64()));
    return data;
}

/// The element may have any name. Blanks in the text are passed over; any other character outside Base64
/// leaves no file.
inline Result<QByteArray> decode(const XmlElement& data) {
    QByteArray text = data.attribute("gif").toLatin1();
    text.removeIf([](char character) { return QChar::isSpace(static_cast<uchar>(character)); });
    auto file = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!file)
        return Error{"the picture data is not Base64"};
    return std::move(file.decoded);
}

} // namespace qm::GIFtoXML
