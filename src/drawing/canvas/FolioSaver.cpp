/*
 * Collects the state of the canvas and its elements into a `FileStructureVO`, has it turned into a
 * folio document and then clears the change flags. `getXML` does this at once for the elements'
 * flags and returns the result. `saveToXML` does it after a delay, clears the canvas's flag too,
 * keeps the document and announces it. The canvas is read when the delay is over, so edits made
 * meanwhile are included.
 */
#include "drawing/canvas/FolioSaver.h"

#include "common/DrawGlobals.h"
#include "common/enum/VoiceoverExistence.h"
#include "common/utilities/UrlUtilities.h"
#include "database/FolioFileStructure.h"
#include "drawing/DrawCanvas.h"
#include "drawing/element/ElementPropertiesXmlSerializer.h"
#include "runtime/time/Clock.h"

namespace qm {
namespace {

constexpr double SAVE_DELAY_MS = 20;

} // namespace

XmlElement FolioSaver::getXML() {
    auto [document, voiceoverCopied] = FolioFileStructure().save(prepareDataToSave());
    // Cleared only after the save, because `prepareDataToSave` reads the id into the data.
    if (_canvas.voiceoverTrack() && voiceoverCopied)
        _canvas.previousUID.clear();
    for (const DrawImagePtr& view : _canvas.elementContainer().views())
        view->properties()->changes = false;
    return document;
}

FileStructureVO FolioSaver::prepareDataToSave() const {
    FileStructureVO data{.app = DrawGlobals::APP_DESCRIPTOR,
                         .version = DrawGlobals::VERSION_NUMBER,
                         .fileVersion = DrawGlobals::FILE_VERSION,
                         .drawingName = _canvas.drawingName,
                         .drawingDescr = _canvas.drawingDesc,
                         .drawingTags = _canvas.drawingTags,
                         .uniqueID = _canvas.uniqueID,
                         .defaultHandMD5 = _canvas.defaultHandMD5(),
                         .options = _canvas.drawOptions.getAsXML().toString()};
    // A double holds whole numbers exactly up to 2^53, far above present-day milliseconds since
    // 1970.
    if (_canvas.lastRenderDateTime)
        data.lastRenderDateTime = static_cast<double>(_canvas.lastRenderDateTime->toMSecsSinceEpoch());
    if (const auto& track = _canvas.backingTrack()) {
        // A track without info is stored with the title and author of a default `TrackInfo`.
        const TrackInfo info = track->trackInfo.value_or(TrackInfo());
        data.backingTrack = UrlUtilities::fileName(track->url());
        data.backingTrackVolume = track->volume();
        data.backingTrackTitle = info.trackName;
        data.backingTrackAuthor = info.trackAuthor;
    }
    if (const auto& voiceover = _canvas.voiceoverTrack()) {
        data.previousUID = _canvas.previousUID;
        data.voiceOver = VoiceoverExistence::EXISTS;
        data.voiceOverVolume = voiceover->volume();
    }
    for (const DrawImagePtr& view : _canvas.elementContainer().views())
        data.elementsXML.push_back(ElementPropertiesXmlSerializer(*view->properties()).serialize());
    return data;
}

void FolioSaver::saveToXML() {
    _pendingSaves += Clock::setTimeout(SAVE_DELAY_MS, [this] { saveDrawingToXML(); });
}

void FolioSaver::saveDrawingToXML() {
    // The document and the flag are settled before the event goes out, so that its listeners see
    // the saved state.
    _lastSavedXML = getXML();
    _canvas.setChanges(false);
    _canvas.dispatch(DrawCanvas::XML_SAVED);
}

} // namespace qm
