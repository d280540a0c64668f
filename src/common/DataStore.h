#pragma once

#include "runtime/storage/File.h"

#include <optional>

namespace qm {

/// The app's folders as file addresses, and whole-file operations on such an address or on an
/// absolute path. Writes are all-or-nothing; failures throw `FileError`.
class DataStore {
public:
    /// Each ends in "/".
    static QString basePath();
    static QString cachePath();
    static QString docsPath();
    static QString projectsPath();

    static QString pathToURL(QString path);
    static QString boolToStr(bool value);
    static bool strToBool(const QString& text);

    /// The file that an address stands for.
    static File file(const QString& address);
    static void deleteFile(const QString& address);
    static void writeString(const QString& address, const QString& text);
    static void writeData(const QString& address, const QByteArray& bytes);
    /// Nothing when there is no such file.
    static std::optional<QByteArray> readData(const QString& address);
};

} // namespace qm
