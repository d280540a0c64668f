#pragma once

#include "runtime/formats/Xml.h"

#include <limits>
#include <vector>

namespace qm {

/// Everything that goes into a folio document, as handed to `FolioFileStructure`.
struct FileStructureVO {
    QString app;
    QString version;
    int fileVersion = 0;
    QString drawingName;
    QString drawingDescr;
    QString drawingTags;
    QString uniqueID;
    /// Milliseconds since the Unix epoch; not a number when unset.
    double lastRenderDateTime = std::numeric_limits<double>::quiet_NaN();
    QString defaultHandMD5;
    /// The text of a `drawingOptions` element.
    QString options;
    QString backingTrack;
    double backingTrackVolume = std::numeric_limits<double>::quiet_NaN();
    QString backingTrackTitle;
    QString backingTrackAuthor;
    /// The folio whose voiceover files this one takes copies of; empty for none.
    QString previousUID;
    double voiceOverVolume = std::numeric_limits<double>::quiet_NaN();
    /// "exists", or empty.
    QString voiceOver;
    /// In play order.
    std::vector<XmlElement> elementsXML;
};

} // namespace qm
