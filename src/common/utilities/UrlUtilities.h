#pragma once

#include <QString>

namespace qm {

/// File names and extensions of paths and addresses.
class UrlUtilities {
public:
    /// What follows the last slash, unless that is the first character; less the first `toRemove` in it.
    static QString fileName(const QString& path, const QString& toRemove = {});
    /// What follows the last dot, up to any "?".
    static QString fileExtension(const QString& path);
    /// Puts "http://" before an address that names neither http nor https.
    static QString formatURL(const QString& address);
};

} // namespace qm
