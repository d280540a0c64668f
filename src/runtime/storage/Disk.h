#pragma once

#include <QByteArray>
#include <QString>

namespace qm {

/// The few operations through which `File` changes the disk; each throws `FileError` on failure.
/// Tests put a subclass in its place to make them fail.
class Disk {
public:
    virtual ~Disk() = default;

    /// Creates or truncates the file, writes it and waits until the bytes are on the disk.
    virtual void write(const QString& path, const QByteArray& bytes);
    virtual void append(const QString& path, const QByteArray& bytes);
    /// Replaces `to` in one step.
    virtual void rename(const QString& from, const QString& to);
    virtual void remove(const QString& path);
    virtual void createFolder(const QString& path);

    static Disk& current();
    /// Null puts the real disk back.
    static void use(Disk* disk);
};

} // namespace qm
