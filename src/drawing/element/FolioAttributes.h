#pragma once

#include "common/DrawGlobals.h"
#include "common/ui/utilities/SupportLog.h"
#include "runtime/formats/Numbers.h"
#include "runtime/formats/Xml.h"

namespace qm {

/// Reads attributes in the value forms of the folio format. An absent one reads as the empty text, and
/// so as 0 and as false.
class FolioAttributes {
public:
    explicit FolioAttributes(XmlElement xml) : _xml(std::move(xml)) {}

    bool has(QAnyStringView name) const { return _xml.hasAttribute(name); }
    QString text(QAnyStringView name) const { return _xml.attribute(name); }
    bool flag(QAnyStringView name) const { return DrawGlobals::strToBool(text(name)); }
    double number(QAnyStringView name) const { return textToNumber(text(name)); }
    int integer(QAnyStringView name) const { return toInt32(number(name)); }
    quint32 id(QAnyStringView name) const { return static_cast<quint32>(integer(name)); }
    /// What is not a number reads as 1.
    double rounded(QAnyStringView name, int places) const { return DrawGlobals::noNaN(number(name), places); }

    /// Reads an attribute into a field of its type. An absent one leaves the field as it is.
    template <class Field>
    void readIfPresent(QAnyStringView name, Field& field) const {
        if (!has(name))
            return;
        if constexpr (std::is_same_v<Field, QString>)
            field = text(name);
        else if constexpr (std::is_same_v<Field, bool>)
            field = flag(name);
        else if constexpr (std::is_integral_v<Field>)
            field = static_cast<Field>(integer(name));
        else
            field = number(name);
    }

    /// The document that an attribute holds as text. Null when the attribute is absent or empty, and
    /// when it is not well-formed, which is logged.
    XmlElement document(const QString& name, const SupportLog::Reporter& reporter) const {
        const QString source = text(name);
        if (source.isEmpty())
            return {};
        const Result<XmlElement> parsed = XmlElement::parse(source);
        if (!parsed)
            SupportLog::report(reporter, "ignoring " + name + ": " + parsed.error(),
                               LogLevel::InvalidContent);
        return parsed.valueOr({});
    }

private:
    XmlElement _xml;
};

} // namespace qm
