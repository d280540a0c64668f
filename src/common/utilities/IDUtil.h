#pragma once

#include <QString>

namespace qm {

/// The identifiers of projects, sentences and folio elements.
class IDUtil {
public:
    /// A random whole number from 0 to 2,147,483,646, in decimal.
    static QString create();

    /// Whether an identifier read from a file can safely be part of a file name: it is not empty, has
    /// no slash, backslash, "%" or control character, and does not begin with a dot.
    static bool isPlainName(const QString& id);
};

} // namespace qm
