#include "database/FolioFiles.h"

#include "common/FilePro.h"
#include "common/utilities/IDUtil.h"
#include "runtime/formats/Zip.h"

#include <QRegularExpression>

namespace qm::FolioFiles {
namespace {

constexpr auto DOCUMENT_EXTENSION = "drawing";

template <class Predicate>
std::vector<File> documentsWhere(Predicate wanted) {
    std::vector<File> files = FilePro("Documents/").file.list();
    std::erase_if(files, [&](const File& file) { return file.isFolder() || !wanted(file); });
    return files;
}

/// Of a name that begins with a folio's id and a dot: the project store and the fonts name files by numbers
/// too, and after the dot another folio's id may go on with its fraction.
bool belongsToAnother(const QString& afterDot) {
    static const QRegularExpression foreign(R"(^((jotly|thumb|qmfont)$|\d+\.))");
    return afterDot.contains(foreign);
}

} // namespace

QString documentName(const QString& id) {
    return id + '.' + DOCUMENT_EXTENSION;
}

QString thumbnailName(const QString& documentName) {
    return documentName + ".thumb";
}

std::vector<File> allDocuments() {
    return documentsWhere([](const File& file) { return file.extension() == DOCUMENT_EXTENSION; });
}

std::vector<File> filesOf(const QString& id) {
    if (!IDUtil::isPlainName(id))
        return {};
    const QString prefix = id + '.';
    return documentsWhere([&](const File& file) {
        return file.name().startsWith(prefix) && !belongsToAnother(file.name().mid(prefix.size()));
    });
}

QByteArray pack(const XmlElement& document, const QString& entryName) {
    return *writeZip({{.name = entryName, .data = document.toString().toUtf8()}});
}

Result<XmlElement> read(const File& file) {
    try {
        const Result<QByteArray> entry = readFirstZipEntry(file.read());
        return entry ? XmlElement::parseBytes(*entry) : Error{entry.error()};
    } catch (const FileError& error) {
        return Error{error.what()};
    }
}

} // namespace qm::FolioFiles
