/*
 * Performs the file changes with POSIX calls and turns their failures into FileError. write and
 * append share put, which differs between them in the open flags and the final flush.
 * Disk::current picks the substitute, if one is set, at every call.
 */
#include "runtime/storage/Disk.h"

#include "runtime/storage/File.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qm {
namespace {

Disk* substitute = nullptr;

void check(bool succeeded, const QString& path) {
    if (!succeeded)
        throw FileError(path + ": " + qt_error_string(errno));
}

enum class Flush { No, Yes };

void put(const QString& path, int flags, QByteArrayView bytes, Flush flush) {
    const int file = ::open(QFile::encodeName(path), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0600);
    check(file >= 0, path);
    const auto close = qScopeGuard([&] { ::close(file); });
    while (!bytes.isEmpty()) {
        const ssize_t count = ::write(file, bytes.data(), bytes.size());
        // A write may take just part of the bytes: 6 of 10 leaves 4 for the next round. An
        // interrupted one returns -1, counts as 0 bytes and is tried again.
        check(count >= 0 || errno == EINTR, path);
        bytes = bytes.sliced(std::max<ssize_t>(count, 0));
    }
    // Flushed before any rename that follows, so that the new name cannot point to content lost in
    // a power cut.
    check(flush == Flush::No || ::fdatasync(file) == 0, path);
}

/// Makes a rename survive a power cut. Not every file system can, and the rename stands either way.
void flushFolderOf(const QString& path) {
    const int folder = ::open(QFile::encodeName(QFileInfo(path).path()), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

} // namespace

void Disk::write(const QString& path, const QByteArray& bytes) {
    put(path, O_TRUNC, bytes, Flush::Yes);
}

void Disk::append(const QString& path, const QByteArray& bytes) {
    put(path, O_APPEND, bytes, Flush::No);
}

void Disk::rename(const QString& from, const QString& to) {
    check(::rename(QFile::encodeName(from), QFile::encodeName(to)) == 0, to);
    flushFolderOf(to);
}

void Disk::remove(const QString& path) {
    // A file that is already gone counts as removed.
    check(::unlink(QFile::encodeName(path)) == 0 || errno == ENOENT, path);
}

void Disk::createFolder(const QString& path) {
    // Makes a single level and fails when the path exists; File::createFolder deals with both.
    check(::mkdir(QFile::encodeName(path), 0700) == 0, path);
}

Disk& Disk::current() {
    static Disk real;
    return substitute ? *substitute : real;
}

// The pointer is not owned, so the substitute must outlive its use.
void Disk::use(Disk* disk) {
    substitute = disk;
}

} // namespace qm
