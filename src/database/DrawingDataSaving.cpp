// The operations of `DrawingData` that save a canvas.

#include "common/DrawGlobals.h"
#include "common/utilities/IDUtil.h"
#include "database/DrawingData.h"
#include "database/FolioFiles.h"
#include "drawing/DrawCanvas.h"
#include "osprey/Debug.h"
#include "runtime/time/Clock.h"

#include <QScopedValueRollback>

namespace qm {
namespace {

void ensureID(DrawCanvas& canvas) {
    if (canvas.uniqueID.isEmpty())
        canvas.uniqueID = IDUtil::create();
}

} // namespace

QByteArray DrawingData::saveCanvasToZIPBytes(DrawCanvas& canvas, const QString& name) {
    // The rollback puts the canvas's own name back on every way out, so a copy can be packed under
    // another name.
    const QScopedValueRollback namedForNow(canvas.drawingName, name);
    ensureID(canvas);
    return FolioFiles::pack(canvas.getXML());
}

// Packing comes first, because it also gives the canvas an id if it had none. The backup is
// dropped and the canvas marked unchanged only after the folio is stored: when `addUpdateDrawing`
// throws, both the backup and the mark remain.
void DrawingData::saveDrawingXMLToFile(DrawCanvas& canvas, const QString& name) {
    canvas.drawingName = name;
    const QByteArray bytes = saveCanvasToZIPBytes(canvas, name);
    addUpdateDrawing(canvas.uniqueID, name, canvas.folderName, bytes, canvas.takeThumbnailSnapshot());
    deleteBackup();
    canvas.setChanges(false);
}

void DrawingData::saveBackup(DrawCanvas& canvas) {
    if (!canvas.changes())
        return;
    const QByteArray bytes = FolioFiles::pack(canvas.getXML(), "drawing.xml");
    ensureID(canvas);

    // The bytes go to a new file first, which then moves over the backup, so a failed write
    // touches only the new file.
    const QString name = "autosave-" + QString::number(Clock::date().toMSecsSinceEpoch());
    try {
        writeFile(name, bytes);
    } catch (const FileError&) {
        Debug::error("Error writing new auto-save file");
        return;
    }
    try {
        DrawGlobals::docsPath(name).file.moveTo(DrawGlobals::docsPath(BACKUP_FOLIO_NAME).file);
    } catch (const FileError&) {
        Debug::error("Error overwriting old auto-save file");
        deleteDataFile(name);
    }
}

} // namespace qm
