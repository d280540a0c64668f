/*
 * Escapes texts for attributes, reads typed values from attributes and searches element trees.
 * `unescape` undoes `escape` for any text, as "%" is itself escaped.
 */
#include "data/serialisation/ProjectText.h"

#include "common/utilities/StringFunctions.h"
#include "runtime/formats/Numbers.h"

#include <cctype>

namespace qm::ProjectText {
namespace {

constexpr char16_t FIRST_NON_ASCII = 0x80;
constexpr char16_t FIRST_WIDE = 0x100;

QString hex(QChar unit, int digits) {
    return QString::number(unit.unicode(), 16).toUpper().rightJustified(digits, '0');
}

/// The unit whose code stands in exactly `digits` hexadecimal digits at the start of `text`.
std::optional<QChar> readHex(QStringView text, qsizetype digits) {
    // `toLatin1` gives 0 for a unit outside Latin-1, which is no hexadecimal digit.
    const auto isHexDigit = [](QChar c) { return std::isxdigit(static_cast<uchar>(c.toLatin1())) != 0; };
    if (text.size() < digits || !std::ranges::all_of(text.first(digits), isHexDigit))
        return std::nullopt;
    return QChar(text.first(digits).toUShort(nullptr, 16));
}

} // namespace

QString escape(const QString& text) {
    QString escaped;
    for (const QChar unit : text) {
        // The ASCII test is needed because `isLetterOrNumber` also accepts letters such as "é".
        // That one becomes "%E9", a space "%20" and "€" "%u20AC".
        if (unit.unicode() < FIRST_NON_ASCII &&
            (unit.isLetterOrNumber() || QStringView(u"@*_+-./").contains(unit)))
            escaped += unit;
        else if (unit.unicode() < FIRST_WIDE)
            escaped += '%' + hex(unit, 2);
        else
            escaped += "%u" + hex(unit, 4);
    }
    return escaped;
}

QString unescape(const QString& text) {
    QString plain;
    for (QStringView rest = text; !rest.isEmpty();) {
        const bool wide = rest.startsWith(u"%u");
        const qsizetype prefix = wide ? 2 : 1;
        const qsizetype digits = wide ? 4 : 2;
        // The slice stays in range even for a lone "%" or "%u" at the end; too few digits then
        // give no unit.
        const auto unit = rest.front() == '%' ? readHex(rest.sliced(prefix), digits) : std::nullopt;
        plain += unit.value_or(rest.front());
        // Decoded units are not looked at again, so "%2541" gives "%41" and not "A".
        rest = rest.sliced(unit ? prefix + digits : 1);
    }
    return plain;
}

QString escapeNotNull(const QString& text) {
    // Escaping leaves letters alone, so the words to be dropped still arrive here unchanged.
    return StringFunctions::notNull(escape(text));
}

int integer(const XmlElement& xml, const char* attribute) {
    return toInt32(textToNumber(xml.attribute(attribute)));
}

bool boolean(const XmlElement& xml, const char* attribute) {
    return StringFunctions::strToBool(xml.attribute(attribute));
}

std::vector<XmlElement> descendants(const XmlElement& xml, const char* name) {
    std::vector<XmlElement> found;
    for (const XmlElement& child : xml.children()) {
        if (child.name() == name)
            found.push_back(child);
        // Adding a child before what lies inside it gives document order. The element that the
        // search starts from is not included.
        std::ranges::move(descendants(child, name), std::back_inserter(found));
    }
    return found;
}

} // namespace qm::ProjectText
