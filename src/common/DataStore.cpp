/*
 * Builds the app's folder paths from the storage folder, each on top of the one before, and passes
 * file operations on to `FilePro` and `File`. Deleting and writing first resolve the address
 * through `file`, so they treat addresses alike.
 */
#include "common/DataStore.h"

#include "common/FilePro.h"
#include "common/utilities/StringFunctions.h"

namespace qm {

QString DataStore::basePath() {
    return File::storageFolder().address() + '/';
}

QString DataStore::cachePath() {
    return basePath() + "Library/Caches/";
}

QString DataStore::docsPath() {
    return basePath() + "Documents/";
}

QString DataStore::projectsPath() {
    return docsPath() + "Projects/";
}

QString DataStore::pathToURL(QString path) {
    // Only the slashes change: `a\b c` becomes `a/b c`, with no scheme added and the space left as
    // it is.
    return path.replace('\\', '/');
}

QString DataStore::boolToStr(bool value) {
    return StringFunctions::boolToStr(value);
}

bool DataStore::strToBool(const QString& text) {
    return StringFunctions::strToBool(text);
}

File DataStore::file(const QString& address) {
    return FilePro(address).file;
}

void DataStore::deleteFile(const QString& address) {
    file(address).remove();
}

void DataStore::writeString(const QString& address, const QString& text) {
    writeData(address, text.toUtf8());
}

void DataStore::writeData(const QString& address, const QByteArray& bytes) {
    file(address).write(bytes);
}

std::optional<QByteArray> DataStore::readData(const QString& address) {
    return FilePro(address).readFile();
}

} // namespace qm
