#pragma once

#include <QByteArray>
#include <QString>

namespace qm {

/// The Base64 of data URIs.
class Base64 {
public:
    /// Skips what is not of the alphabet and stops at the first "=". A short last group gives its whole
    /// bytes.
    static QByteArray decode(QStringView text);
    /// Padded, with a line feed after the characters of every 64th byte, even inside a group of four.
    static QString encode(const QByteArray& bytes);
};

} // namespace qm
