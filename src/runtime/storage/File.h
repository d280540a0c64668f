#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <stdexcept>
#include <vector>

namespace qm {

/// A file operation that the system refused. The message names the file and the cause.
class FileError : public std::runtime_error {
public:
    explicit FileError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// The place of a file or folder, which need not exist. Operations that fail throw `FileError`.
class File {
public:
    /// Stands for no file.
    File() = default;
    explicit File(const QString& nativePath);

    /// The app's own folder.
    static File storageFolder();
    /// Makes the folder (mode 0700) if need be, and clears away what cut-short writes left in it.
    static void openStorage(const QString& nativePath);
    static File desktopFolder();
    /// Where programs keep their data for this user.
    static File userDataFolder();

    /// A relative path lands inside this folder; an absolute path or a file address stands for itself.
    File resolve(const QString& path) const;
    File parent() const;

    bool isNull() const { return _path.isEmpty(); }
    bool operator==(const File&) const = default;

    const QString& nativePath() const { return _path; }
    /// "file:///" and the native path, with "/" for backslashes and "%20" for blanks.
    QString address() const;
    QString name() const;
    /// What follows the name's last dot.
    std::optional<QString> extension() const { return extensionOf(name()); }
    /// What follows the last dot of a text, without the dot; absent when it has no dot.
    static std::optional<QString> extensionOf(const QString& name);

    bool exists() const;
    bool isFolder() const;
    /// 0 when missing.
    qint64 size() const;
    QDateTime modified() const;
    /// A folder's entries by name; none for a missing folder.
    std::vector<File> list() const;

    QByteArray read() const;
    /// Replaces the content all at once: whatever happens, a reader finds the old or the new. Missing
    /// folders are made, here and in `append`, `copyTo` and `moveTo`. The file's mode is 0600.
    void write(const QByteArray& bytes) const;
    void append(const QByteArray& bytes) const;
    /// These two replace the target.
    void copyTo(const File& target) const;
    void moveTo(const File& target) const;
    /// Does nothing when the file is missing.
    void remove() const;
    /// With any missing parents.
    void createFolder() const;

private:
    QString _path;
};

} // namespace qm
