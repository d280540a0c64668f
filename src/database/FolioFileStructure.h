#pragma once

#include "database/FileStructureVO.h"

namespace qm {

/// Writes the `drawing` root of a folio document.
class FolioFileStructure {
public:
    /// Also copies the voiceover files of `vo.previousUID` to the new id. A copy that fails is logged and
    /// passed over, as a missing file is. The element XMLs become children of the result.
    XmlElement saveDrawingToXML(const FileStructureVO& vo);
    /// Whether the last save left a voiceover file uncopied.
    bool voiceoverCopyFailed() const { return _voiceoverCopyFailed; }

private:
    bool _voiceoverCopyFailed = false;
};

} // namespace qm
