/*
 * Keeps the list of folios in the shared `xmlDrawData`, one `item` for each, and looks after the
 * files that belong to them. Changes are made to the tree in memory and reach the disk when
 * `updateProjectFile` writes the whole list. Elements act as handles: a change to an item that was
 * found is a change to the list. If the list file cannot be used, the list is built again from the
 * folio documents, so each document carries its own name and id.
 */
#include "database/DrawingData.h"

#include "common/DrawGlobals.h"
#include "common/ui/utilities/SupportLog.h"
#include "common/utilities/IDUtil.h"
#include "database/FolioFiles.h"
#include "osprey/Debug.h"

namespace qm {
namespace {

constexpr auto REPORTER = "database::DrawingData";
constexpr auto NO_ID = "0";

// Also saves the list if it had to be rebuilt.
const XmlElement& loadedList() {
    if (!DrawingData::xmlDrawData)
        DrawingData::openOrCreateData();
    return DrawingData::xmlDrawData;
}

QString idOf(const XmlElement& item) {
    return item.child("uniqueID").text();
}

QString titleOf(const XmlElement& item) {
    return item.child("title").text();
}

// Searches the list as it stands in memory and does not load it. Gives a null element when no item
// has the id.
XmlElement findItem(const QString& id) {
    const std::vector<XmlElement> items = DrawingData::xmlDrawData.children("item");
    const auto item = std::ranges::find(items, id, idOf);
    return item == items.end() ? XmlElement() : *item;
}

// The vector is separate from the list, so a caller may remove items from the list while going
// through it.
std::vector<XmlElement> otherItemsTitled(const QString& name, const QString& id) {
    std::vector<XmlElement> items = loadedList().children("item");
    std::erase_if(items, [&](const XmlElement& item) {
        return idOf(item) == id || titleOf(item).compare(name, Qt::CaseInsensitive) != 0;
    });
    return items;
}

/// An item's child of that name under any prefix; it is added when missing.
XmlElement fieldOf(XmlElement item, const QString& name) {
    const std::vector<XmlElement> fields = item.children();
    // "media:thumbnail" is looked up as "thumbnail", and a name without a prefix as itself.
    const auto field = std::ranges::find(fields, name.section(':', -1), &XmlElement::localName);
    return field == fields.end() ? item.appendChild(XmlElement(name)) : *field;
}

// Serves new and existing items alike, since `fieldOf` adds what is missing and the values replace
// the old ones.
void describe(const XmlElement& item, const QString& title, const QString& id, const QString& fileName,
              const QString& folderName) {
    fieldOf(item, "title").setText(title);
    fieldOf(item, "folderName").setText(folderName);
    fieldOf(item, "uniqueID").setText(id);
    fieldOf(item, "enclosure").setAttribute("url", fileName);
    XmlElement thumbnail = fieldOf(item, "media:thumbnail");
    thumbnail.setAttribute("xmlns:media", DrawingData::media);
    thumbnail.setAttribute("url", FolioFiles::thumbnailName(fileName));
}

void reportWhileOpening(const QString& reason) {
    SupportLog::report(REPORTER, "openOrCreateData: " + reason, LogLevel::CaughtError);
    Debug::warn("openOrCreateData: " + reason);
}

void rebuildList() {
    SupportLog::report(REPORTER, "XMLDRAWING DATA ISSUE? REBUILD: By Design?", LogLevel::InvalidContent);
    // Must come before the loop: on a null list `appendItem` would call `readOrRebuildList`, which
    // leads back here.
    DrawingData::xmlDrawData = XmlElement("data");
    for (const File& file : FolioFiles::allDocuments()) {
        if (const Result<XmlElement> document = FolioFiles::read(file))
            DrawingData::appendItem(document->attribute("name"), document->attribute("uniqueID"),
                                    file.name());
        else
            reportWhileOpening(file.name() + ": " + document.error());
    }
}

/// Reads the list file, or rebuilds the list in memory when it cannot. Gives whether it rebuilt.
bool readOrRebuildList() {
    // Drops the old list first, so that after a failed read the test below sees null and starts
    // the rebuild.
    DrawingData::xmlDrawData = {};
    if (const std::optional<QByteArray> bytes = DrawingData::readFile(DrawingData::DRAW_DATA)) {
        if (const Result<XmlElement> list = XmlElement::parseBytes(*bytes))
            DrawingData::xmlDrawData = *list;
        else
            reportWhileOpening(list.error());
    }
    if (DrawingData::xmlDrawData)
        return false;
    rebuildList();
    return true;
}

FilePro fileIn(bool docs, const QString& name) {
    return docs ? DrawGlobals::docsPath(name) : DrawGlobals::cachePath(name);
}

} // namespace

void DrawingData::openOrCreateData() {
    // A list that was read is on disk already; only a rebuilt one needs writing.
    if (readOrRebuildList())
        updateProjectFile();
}

bool DrawingData::dataExists() {
    return DrawGlobals::docsPath(DRAW_DATA).exists();
}

void DrawingData::updateProjectFile() {
    // Without a list nothing is written, and the file on disk stays as it is.
    if (xmlDrawData)
        writeFile(DRAW_DATA, xmlDrawData.toAscii());
}

void DrawingData::appendItem(const QString& title, const QString& id, const QString& fileName,
                             const QString& folderName) {
    // Loads without saving, unlike `loadedList`. The caller has to call `updateProjectFile` once
    // its items are added.
    if (!xmlDrawData)
        readOrRebuildList();
    describe(xmlDrawData.appendChild(XmlElement("item")), title, id, fileName, folderName);
}

// Ignores case, and leaves out the folio with the given id, so that a folio's own title does not
// count as taken.
bool DrawingData::folioNameInUse(const QString& name, const QString& id) {
    return !otherItemsTitled(name, id).empty();
}

void DrawingData::updateProjectsFileFolderFor(const QString& uniqueID, const QString& folderName) {
    // An unknown id changes nothing and writes nothing.
    if (const XmlElement item = findItem(uniqueID)) {
        fieldOf(item, "folderName").setText(folderName.toUpper());
        updateProjectFile();
    }
}

Result<XmlElement> DrawingData::readDrawingFileToXML(const FilePro& file) {
    return FolioFiles::read(file.file);
}

void DrawingData::writeDrawingXMLToFile(const XmlElement& xml, const FilePro& file) {
    file.writeFile(FolioFiles::pack(xml));
}

void DrawingData::addUpdateDrawing(const QString& uniqueID, const QString& projectName,
                                   const QString& folderName, const QByteArray& fileData,
                                   const std::optional<QByteArray>& thumbNail) {
    // The id becomes part of a file name, so it is checked before anything is written.
    if (!IDUtil::isPlainName(uniqueID))
        throw FileError('"' + uniqueID + "\" cannot name a folio's file");
    // Comes before `findItem`, which needs a loaded list.
    XmlElement list = loadedList();
    const QString fileName = FolioFiles::documentName(uniqueID);
    // The files go first and the list last, so that if a write throws here, the list does not yet
    // name the folio.
    writeFile(fileName, fileData);
    // Without a new thumbnail, one stored earlier stays in place.
    if (thumbNail)
        writeFile(FolioFiles::thumbnailName(fileName), *thumbNail);

    const XmlElement item = findItem(uniqueID);
    // An existing item is updated, so saving a folio again does not list it twice.
    describe(item ? item : list.appendChild(XmlElement("item")), projectName, uniqueID, fileName,
             folderName.toUpper());
    updateProjectFile();
}

Result<QString> DrawingData::makeNewCopyOf(const QString& id, const QString& newName,
                                           const QString& folderName) {
    if (!IDUtil::isPlainName(id))
        return Error{'"' + id + "\" names no folio"};
    const FilePro source = DrawGlobals::docsPath(FolioFiles::documentName(id));
    Result<XmlElement> document = readDrawingFileToXML(source);
    if (!document)
        return Error{document.error()};
    loadedList(); // Before the copy exists, or a rebuild would list it too.

    const QString newID = IDUtil::create();
    for (const File& file : FolioFiles::filesOf(id)) {
        // The document itself is not copied, as it is written below with its new id and name. The
        // other files keep what follows the id: for id "12", "12-x" becomes the new id and "-x".
        if (file != source.file)
            file.copyTo(DrawGlobals::docsPath(newID + file.name().mid(id.size())).file);
    }
    // Changed in the document as well as in the list, or a rebuild would list the copy under the
    // id and name of its source.
    document->setAttribute("uniqueID", newID);
    document->setAttribute("name", newName);
    const QString fileName = FolioFiles::documentName(newID);
    writeDrawingXMLToFile(*document, DrawGlobals::docsPath(fileName));
    appendItem(newName, newID, fileName, folderName);
    updateProjectFile();
    return newID;
}

void DrawingData::deleteDrawing(QString id, const QString& title) {
    XmlElement choice;
    for (const XmlElement& item : xmlDrawData.children("item")) {
        // For id "0" the title decides. With items 7 and 9 both titled "Cat", the first match sets
        // `id` to "7", against which item 9 is then compared and passed over.
        if (idOf(item) == id || (id == NO_ID && !title.isEmpty() && titleOf(item) == title)) {
            choice = item;
            id = idOf(item);
        }
    }
    if (!choice)
        return;
    xmlDrawData.removeChild(choice);
    // The list is saved before the files go, so it does not name a folio whose files are already
    // deleted.
    updateProjectFile();
    // By now `id` is the item's own, even when the item was found by its title.
    deleteFilesRelatedToFolio(id);
}

void DrawingData::deleteIfNameInUse(const QString& name, const QString& id) {
    // Each deletion saves the list again.
    for (const XmlElement& item : otherItemsTitled(name, id))
        deleteDrawing(idOf(item), {});
}

void DrawingData::deleteFilesRelatedToFolio(const QString& id) {
    // `deleteDataFile` reports a `FileError` and returns, so one file that cannot be deleted does
    // not keep the rest.
    for (const File& file : FolioFiles::filesOf(id))
        deleteDataFile(file.name());
}

bool DrawingData::doesFolioLibraryExists() {
    // Opens the documents one after the other until one matches; one that cannot be read counts as
    // no match.
    return std::ranges::any_of(FolioFiles::allDocuments(), [](const File& file) {
        return FolioFiles::read(file).valueOr({}).attribute("uniqueID") == "200";
    });
}

void DrawingData::deleteBackup() {
    deleteDataFile(BACKUP_FOLIO_NAME);
}

bool DrawingData::backupExists() {
    return DrawGlobals::docsPath(BACKUP_FOLIO_NAME).exists();
}

std::optional<QByteArray> DrawingData::backupBytes() {
    return readFile(BACKUP_FOLIO_NAME);
}

void DrawingData::writeFile(const QString& name, const QByteArray& bytes, bool cache) {
    // `fileIn` asks for the documents folder, so the flag is turned round here; `deleteDataFile`
    // passes its own on as it is.
    fileIn(!cache, name).writeFile(bytes);
}

// A failed read is logged and gives nothing, which `readOrRebuildList` takes as the sign to
// rebuild.
std::optional<QByteArray> DrawingData::readFile(const QString& filename) {
    try {
        return DrawGlobals::docsPath(filename).readFile();
    } catch (const FileError& error) {
        SupportLog::report(REPORTER, "readFile: " + filename + ": " + error.what(), LogLevel::CaughtError);
        return std::nullopt;
    }
}

void DrawingData::deleteDataFile(const QString& filename, bool docs) {
    try {
        fileIn(docs, filename).deleteFile();
    } catch (const FileError& error) {
        // The error's number, name, message and stack trace, of which the first and last are unknown.
        Debug::error(QString("Error deleting file:0\nFileError\n%1\n").arg(error.what()));
        SupportLog::report(REPORTER, QString("deleteDataFile: ") + error.what(), LogLevel::CaughtError);
    }
}

// Writes each group of four bytes four times in a row, which gives four times as many samples.
QByteArray DrawingData::get44kByteArray(const QByteArray& bytes) {
    constexpr int SAMPLE_SIZE = 4;
    constexpr int REPEATS = 4;
    QByteArray result;
    result.reserve(bytes.size() * REPEATS);
    // An incomplete group at the end is dropped: 10 bytes hold two groups and give 32 bytes.
    for (qsizetype start = 0; start + SAMPLE_SIZE <= bytes.size(); start += SAMPLE_SIZE) {
        for (int copy = 0; copy < REPEATS; ++copy)
            result.append(bytes.constData() + start, SAMPLE_SIZE);
    }
    return result;
}

} // namespace qm
