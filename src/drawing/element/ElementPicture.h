#pragma once

#include "runtime/Result.h"
#include "runtime/formats/Xml.h"

#include <variant>

namespace qm {

/// What an element shows: a document (an SVG picture, or the source of an animated GIF), or none, in
/// one of the three forms that folios keep apart. Stored folios rely on all three texts.
class ElementPicture {
public:
    /// The ways of having no document: none at all ("null"), an empty text, and a text that could not
    /// be read ("error", which the canvas load recognises).
    enum class Missing { None, Empty, Malformed };

    ElementPicture() = default;
    /// A null document gives `Missing::None`.
    ElementPicture(XmlElement document);
    ElementPicture(Missing missing) : _value(missing) {}

    /// Reads the element's `drawingXML` text. "null", white space and the exact text "error" are taken
    /// as they stand; any other text is parsed, and one that is not well-formed gives the parser's reason.
    static Result<ElementPicture> fromText(const QString& text);
    /// The text that `fromText` reads back as this picture.
    QString toText() const;

    /// Null when there is no document.
    const XmlElement& document() const;
    bool isMalformed() const { return _value == Value(Missing::Malformed); }

private:
    using Value = std::variant<Missing, XmlElement>;

    Value _value = Missing::None;
};

} // namespace qm
