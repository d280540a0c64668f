#pragma once

#include "database/FileStructureVO.h"
#include "runtime/Subscription.h"

namespace qm {

class DrawCanvas;

/// The save path of a canvas: writes it back as a folio document.
class FolioSaver {
public:
    explicit FolioSaver(DrawCanvas& canvas) : _canvas(canvas) {}
    FolioSaver(const FolioSaver&) = delete;
    FolioSaver& operator=(const FolioSaver&) = delete;

    /// Clears the elements' changed flags. A voiceover is copied from the canvas's `previousUID`, which is
    /// then cleared; when the copy fails, it is logged and the id kept, so that the next save tries again.
    XmlElement getXML();
    /// In a moment: keeps the document, clears the changed flag and raises `XML_SAVED`.
    void saveToXML();
    const XmlElement& lastSavedXML() const { return _lastSavedXML; }

private:
    FileStructureVO prepareDataToSave() const;
    void saveDrawingToXML();

    DrawCanvas& _canvas;
    XmlElement _lastSavedXML;
    Subscriptions _pendingSaves;
};

} // namespace qm
