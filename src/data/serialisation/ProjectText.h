#pragma once

#include "runtime/formats/Xml.h"

/// How values are written into the attributes of a project file, and found there again.
namespace qm::ProjectText {

/// Keeps ASCII letters, digits and @*_+-./; other UTF-16 units become %XX or %uXXXX.
QString escape(const QString& text);
/// Leaves a "%" that starts no such group as it is.
QString unescape(const QString& text);
/// `escape`, with "null" and "undefined" written as the empty text.
QString escapeNotNull(const QString& text);

int integer(const XmlElement& xml, const char* attribute);
bool boolean(const XmlElement& xml, const char* attribute);

/// The elements of that name at any depth, in document order.
std::vector<XmlElement> descendants(const XmlElement& xml, const char* name);

} // namespace qm::ProjectText
