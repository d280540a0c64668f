/*
 * Implements a path value whose reads go straight to Qt and whose changes go through
 * Disk::current. write puts the bytes in a neighbouring ".part" file and renames it over the
 * target; list hides such files, and openStorage deletes those left behind. The storage folder is
 * one shared value, null until openStorage sets it, so that call has to come before anything that
 * resolves against it.
 */
#include "runtime/storage/File.h"

#include "runtime/storage/Disk.h"

#include <QDir>
#include <QDirIterator>
#include <QStandardPaths>

namespace qm {
namespace {

constexpr QLatin1String UNFINISHED(".part");
constexpr QLatin1String ADDRESS_SCHEME("file://");

File& storage() {
    static File folder;
    return folder;
}

/// An address encodes only blanks, so "%20" in one may also be the storage folder's own text. The
/// storage folder is therefore recognised as a whole, and only the rest is decoded.
QString pathOfAddress(QString address) {
    const QString base = storage().address() + '/';
    // The slash added to both sides lets the folder itself match but not a sibling such as "app2"
    // beside "app". With storage in "/d/a%20b", the rest "x%20y" gives "/d/a%20b/x y".
    if (!storage().isNull() && (address + '/').startsWith(base))
        return storage().nativePath() + '/' + address.mid(base.size()).replace("%20", " ");
    // The surplus slashes at the front vanish when the File constructor cleans the path.
    return '/' + address.remove(0, ADDRESS_SCHEME.size()).replace("%20", " ");
}

/// The folders that the app writes to, and nothing else that may lie in the storage folder.
void removeUnfinishedFiles(const File& folder) {
    for (const char* name : {"Documents", "Library/Caches", "Stores"}) {
        // Hidden is needed for names that begin with a dot, which may have been cut short as well.
        QDirIterator files(folder.resolve(name).nativePath(), {'*' + UNFINISHED}, QDir::Files | QDir::Hidden,
                           QDirIterator::Subdirectories);
        while (files.hasNext())
            QFile::remove(files.next());
    }
}

} // namespace

File::File(const QString& nativePath)
    : _path(nativePath.isEmpty() ? nativePath : QDir::cleanPath(nativePath)) {}

File File::storageFolder() {
    return storage();
}

// Meant for startup: the clearing would also delete the ".part" file of a write still under way.
void File::openStorage(const QString& nativePath) {
    storage() = File(QDir(nativePath).absolutePath());
    storage().createFolder();
    removeUnfinishedFiles(storage());
}

File File::desktopFolder() {
    return File(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
}

File File::userDataFolder() {
    return File(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

File File::resolve(const QString& path) const {
    if (path.startsWith(ADDRESS_SCHEME))
        return File(pathOfAddress(path));
    if (path.startsWith('/'))
        return File(path);
    // An empty path gives the folder itself, since cleaning drops the trailing slash.
    return isNull() ? File() : File(_path + '/' + path);
}

File File::parent() const {
    // The root is its own parent, which createFolder relies on to end its recursion.
    return isNull() ? File() : File(QFileInfo(_path).path());
}

QString File::address() const {
    return ADDRESS_SCHEME + '/' + QString(_path).replace('\\', '/').replace(" ", "%20");
}

QString File::name() const {
    return _path.section('/', -1);
}

std::optional<QString> File::extensionOf(const QString& name) {
    // "a.tar.gz" gives "gz", ".profile" gives "profile", and "a." gives an empty text, not an
    // absent one.
    const qsizetype dot = name.lastIndexOf('.');
    return dot < 0 ? std::nullopt : std::optional(name.mid(dot + 1));
}

bool File::exists() const {
    return QFileInfo::exists(_path);
}

bool File::isFolder() const {
    return QFileInfo(_path).isDir();
}

qint64 File::size() const {
    return QFileInfo(_path).size();
}

QDateTime File::modified() const {
    return QFileInfo(_path).lastModified();
}

std::vector<File> File::list() const {
    std::vector<File> entries;
    if (!isFolder())
        return entries;
    for (const QString& name : QDir(_path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name)) {
        if (!name.endsWith(UNFINISHED))
            entries.emplace_back(_path + '/' + name);
    }
    return entries;
}

QByteArray File::read() const {
    QFile file(_path);
    QByteArray bytes = !isNull() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // The error is checked after reading too, or a failure halfway would pass for a short file. A
    // null file is never opened and so ends here as well.
    if (!file.isOpen() || file.error() != QFile::NoError)
        throw FileError(_path + ": " + file.errorString());
    return bytes;
}

void File::write(const QByteArray& bytes) const {
    parent().createFolder();
    // "a.json" is first written as "a.json.part" in the same folder, because a rename replaces in
    // one step just within one file system.
    const QString unfinished = _path + UNFINISHED;
    try {
        Disk::current().write(unfinished, bytes);
        Disk::current().rename(unfinished, _path);
    } catch (const FileError&) {
        // Bypasses Disk, so that a failure to clean up cannot take the place of the error being
        // rethrown.
        QFile::remove(unfinished);
        throw;
    }
}

void File::append(const QByteArray& bytes) const {
    parent().createFolder();
    Disk::current().append(_path, bytes);
}

void File::copyTo(const File& target) const {
    target.write(read());
}

void File::moveTo(const File& target) const {
    target.parent().createFolder();
    // A rename cannot cross file systems; such a move throws and leaves the source where it was.
    Disk::current().rename(_path, target._path);
}

void File::remove() const {
    if (exists())
        Disk::current().remove(_path);
}

void File::createFolder() const {
    if (isNull())
        throw FileError("no file is named");
    if (isFolder())
        return;
    // Parents come first: for "/a/b/c" with just "/a" present, "b" is made and then "c". A plain
    // file in the way makes the last step throw.
    if (parent() != *this)
        parent().createFolder();
    Disk::current().createFolder(_path);
}

} // namespace qm
