#pragma once

#include "database/FileStructureVO.h"

namespace qm {

/// Writes the `drawing` root of a folio document.
class FolioFileStructure {
public:
    struct Saved {
        XmlElement document;
        /// False when a voiceover file that exists could not be copied.
        bool voiceoverCopied = true;
    };

    /// Also copies the voiceover files of `vo.previousUID` to the new id. A copy that fails is logged and
    /// passed over, as a missing file is. The element XMLs become children of the result.
    XmlElement saveDrawingToXML(const FileStructureVO& vo) const { return save(vo).document; }
    /// The same, telling also whether the voiceover was copied.
    Saved save(const FileStructureVO& vo) const;
};

} // namespace qm
