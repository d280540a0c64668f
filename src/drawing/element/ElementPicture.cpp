/*
 * Converts between the stored text of a picture and a variant that holds either a document or the
 * reason why there is none.
 */
#include "drawing/element/ElementPicture.h"

namespace qm {
namespace {

constexpr QLatin1StringView NONE_TEXT{"null"};
constexpr QLatin1StringView MALFORMED_TEXT{"error"};

} // namespace

ElementPicture::ElementPicture(XmlElement document) {
    if (document)
        _value = std::move(document);
}

Result<ElementPicture> ElementPicture::fromText(const QString& text) {
    // The fixed texts are matched exactly and before parsing, because neither is XML. With spaces
    // around it, "null" goes to the parser and gives an error.
    if (text == NONE_TEXT)
        return ElementPicture(Missing::None);
    if (text == MALFORMED_TEXT)
        return ElementPicture(Missing::Malformed);
    if (QStringView(text).trimmed().isEmpty())
        return ElementPicture(Missing::Empty);
    Result<XmlElement> document = XmlElement::parse(text);
    if (!document)
        return Error{document.error()};
    return ElementPicture(*std::move(document));
}

QString ElementPicture::toText() const {
    if (const auto* document = std::get_if<XmlElement>(&_value))
        return document->toString();
    switch (std::get<Missing>(_value)) {
    case Missing::Empty: return {};
    case Missing::Malformed: return MALFORMED_TEXT;
    case Missing::None: break;
    }
    return NONE_TEXT;
}

const XmlElement& ElementPicture::document() const {
    // Static, so that the returned reference stays valid after the call.
    static const XmlElement none;
    const auto* document = std::get_if<XmlElement>(&_value);
    return document ? *document : none;
}

} // namespace qm
