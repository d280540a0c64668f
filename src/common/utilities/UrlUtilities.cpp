/*
 * Takes names and extensions out of paths and completes web addresses by searching the text,
 * without parsing it as a URL.
 */
#include "common/utilities/UrlUtilities.h"

#include "runtime/storage/File.h"

namespace qm {

QString UrlUtilities::fileName(const QString& path, const QString& toRemove) {
    const qsizetype slash = path.lastIndexOf('/');
    QString name = slash > 0 ? path.mid(slash + 1) : path;
    // The default empty `toRemove` is found at 0 and removes no characters, so it needs no case of
    // its own.
    if (const qsizetype found = name.indexOf(toRemove); found >= 0)
        name.remove(found, toRemove.size());
    return name;
}

QString UrlUtilities::fileExtension(const QString& path) {
    return File::extensionOf(path).value_or(QString()).section('?', 0, 0);
}

QString UrlUtilities::formatURL(const QString& address) {
    // Only the test ignores case; the address is returned as it was written.
    const QString lower = address.toLower();
    return lower.contains("http://") || lower.contains("https://") ? address : "http://" + address;
}

} // namespace qm
