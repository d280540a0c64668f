/*
 * Builds the root element of a folio document from a `FileStructureVO`, attributes first and then
 * the drawn elements as children, in the order given. Some attributes are written only when they
 * apply, so a reader has to expect them to be missing. When the folio has a voiceover, saving also
 * touches the disk: the files of the previous id are copied to the new one, and the outcome is
 * returned beside the document instead of stopping the save.
 */
#include "database/FolioFileStructure.h"

#include "common/DrawGlobals.h"
#include "common/enum/VoiceoverExistence.h"
#include "common/ui/utilities/SupportLog.h"
#include "common/utilities/IDUtil.h"
#include "osprey/Debug.h"

namespace qm {
namespace {

constexpr auto REPORTER = "database::FolioFileStructure";

/// Gives whether every file that exists was copied.
bool copyVoiceoverFiles(const QString& fromID, const QString& toID) {
    // Nothing to copy counts as success. Equal ids would copy a file onto itself, and an id that
    // is not a plain name must not become part of a path.
    if (fromID == toID || !IDUtil::isPlainName(fromID) || !IDUtil::isPlainName(toID))
        return true;
    bool copied = true;
    // With the ids "7" and "9", "7.drawing.voiceover.mp3" is copied to "9.drawing.voiceover.mp3".
    // A failure is caught inside the loop, so the remaining endings still get their turn.
    for (const char* ending : {".drawing.voiceover.mp3", ".drawing.voiceover", ".drawing.voiceoverx"}) {
        const File source = DrawGlobals::docsPath(fromID + ending).file;
        try {
            if (source.exists())
                source.copyTo(DrawGlobals::docsPath(toID + ending).file);
        } catch (const FileError& error) {
            const QString message = QString("saveDrawingToXML: ") + error.what();
            Debug::error(message);
            SupportLog::report(REPORTER, message, LogLevel::CaughtError);
            copied = false;
        }
    }
    return copied;
}

} // namespace

FolioFileStructure::Saved FolioFileStructure::save(const FileStructureVO& vo) const {
    Debug::log("save drawing to xml");
    XmlElement root("drawing");
    bool voiceoverCopied = true;
    root.setAttribute("app", vo.app);
    root.setAttribute("ver", vo.version);
    root.setAttribute("filever", vo.fileVersion);
    root.setAttribute("name", vo.drawingName);
    root.setAttribute("desc", vo.drawingDescr);
    root.setAttribute("tags", vo.drawingTags);
    root.setAttribute("uniqueID", vo.uniqueID);
    // Zero and not-a-number are both treated as unset, and the attribute is then absent.
    if (vo.lastRenderDateTime != 0 && !std::isnan(vo.lastRenderDateTime))
        root.setAttribute("lastRenderDateTime", vo.lastRenderDateTime);
    root.setAttribute("defaultHandMD5", vo.defaultHandMD5);
    root.setAttribute("options", vo.options);

    root.setAttribute("backingTrack", vo.backingTrack);
    if (!vo.backingTrack.isEmpty()) {
        root.setAttribute("backingTrackVolume", vo.backingTrackVolume);
        root.setAttribute("backingTrackTitle", vo.backingTrackTitle);
        root.setAttribute("backingTrackAuthor", vo.backingTrackAuthor);
    }

    root.setAttribute("voiceOver", vo.voiceOver);
    if (vo.voiceOver == VoiceoverExistence::EXISTS) {
        voiceoverCopied = copyVoiceoverFiles(vo.previousUID, vo.uniqueID);
        root.setAttribute("voiceOverVolume", vo.voiceOverVolume);
    }

    Debug::log("number of elements " + QString::number(vo.elementsXML.size()));
    for (const XmlElement& element : vo.elementsXML)
        root.appendChild(element);
    return {.document = root, .voiceoverCopied = voiceoverCopied};
}

} // namespace qm
