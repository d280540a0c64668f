#pragma once

#include "runtime/formats/Xml.h"
#include "runtime/storage/File.h"

/// How the folio library names, finds and packs its files.
namespace qm::FolioFiles {

/// The name of a folio's document file.
QString documentName(const QString& id);
QString thumbnailName(const QString& documentName);

/// The document files of all stored folios.
std::vector<File> allDocuments();
/// Every file of one stored folio; none for an id that is not a plain name.
std::vector<File> filesOf(const QString& id);

/// A ZIP archive whose one entry holds the document.
QByteArray pack(const XmlElement& document, const QString& entryName = QStringLiteral("drawing"));
/// The document in an archive's first entry, whatever its name.
Result<XmlElement> read(const File& file);

} // namespace qm::FolioFiles
