#pragma once

#include "common/FilePro.h"
#include "runtime/formats/Xml.h"

#include <optional>

namespace qm {

class DrawCanvas;

/// The folio library in "Documents/": the list of stored folios, their ".drawing" files and thumbnails, and
/// the auto-save backup. Unless an operation says otherwise, a write that fails throws `FileError`.
class DrawingData {
public:
    static constexpr auto DRAW_DATA = "quillmarkProjects.xml";
    static constexpr auto BACKUP_FOLIO_NAME = "backup.folio";
    static constexpr auto DRAWING_VOICEOVER_TEMP_EXTENSION = ".voiceover.temp";
    static constexpr auto DRAWING_VOICEOVER_PERM_EXTENSION = ".voiceover.mp3";
    /// The Media RSS namespace, to which the thumbnail of a list item belongs.
    static constexpr auto media = "http://search.yahoo.com/mrss/";

    /// The list; null until it is loaded. Operations that need it load it, unless they say otherwise.
    static inline XmlElement xmlDrawData;

    // The list.

    /// Loads the list. A missing or damaged one is rebuilt from the ".drawing" files that can be read.
    static void openOrCreateData();
    static bool dataExists();
    /// Writes the list file, if the list is loaded.
    static void updateProjectFile();
    /// Does not write the list file, even when it loads the list first and has to rebuild it.
    static void appendItem(const QString& title, const QString& id, const QString& fileName,
                           const QString& folderName = {});
    /// Whether a folio other than `id` has that title, in any letter case.
    static bool folioNameInUse(const QString& name, const QString& id);
    /// Does nothing until the list is loaded.
    static void updateProjectsFileFolderFor(const QString& uniqueID, const QString& folderName);

    // Stored folios. An id that is not a plain name (`IDUtil::isPlainName`) names no file.

    static Result<XmlElement> readDrawingFileToXML(const FilePro& file);
    static void writeDrawingXMLToFile(const XmlElement& xml, const FilePro& file);
    /// Stores the bytes of a ".drawing" file, and adds or renews its list item.
    static void addUpdateDrawing(const QString& uniqueID, const QString& projectName,
                                 const QString& folderName, const QByteArray& fileData,
                                 const std::optional<QByteArray>& thumbNail);
    /// Gives the id of the copy. Nothing is copied when the folio cannot be read.
    static Result<QString> makeNewCopyOf(const QString& id, const QString& newName,
                                         const QString& folderName = {});
    /// With the id "0", the folio is found by its exact title. Does nothing until the list is loaded.
    static void deleteDrawing(QString id, const QString& title);
    /// Deletes every folio that `folioNameInUse` objects to.
    static void deleteIfNameInUse(const QString& name, const QString& id);
    static void deleteFilesRelatedToFolio(const QString& id);
    /// Whether some stored document has the id "200".
    static bool doesFolioLibraryExists();

    // Saving a canvas. One without an id gets one.

    /// The bytes of a ".drawing" file. The canvas keeps its own name.
    static QByteArray saveCanvasToZIPBytes(DrawCanvas& canvas, const QString& name);
    /// Names the canvas, stores it with a thumbnail, and drops the backup.
    static void saveDrawingXMLToFile(DrawCanvas& canvas, const QString& name);
    /// Backs up a canvas that has changes. A failure goes to the console, and the old backup stays.
    static void saveBackup(DrawCanvas& canvas);
    static void deleteBackup();
    static bool backupExists();
    static std::optional<QByteArray> backupBytes();

    // Single files, in "Documents/" or "Library/Caches/". Only the last component of a name counts.

    static void writeFile(const QString& name, const QByteArray& bytes, bool cache = false);
    /// These two log a failure, and do not throw.
    static std::optional<QByteArray> readFile(const QString& filename);
    static void deleteDataFile(const QString& filename, bool docs = true);

    // Voiceovers. The library keeps none of its own.

    static void deleteVoiceover(const QString& /*id*/) {}
    static std::optional<QByteArray> loadVoiceover(const QString& /*id*/) { return std::nullopt; }
    /// Turns 4-byte samples at 11,025 Hz into samples at 44,100 Hz, by repeating each.
    static QByteArray get44kByteArray(const QByteArray& bytes);
};

} // namespace qm
