#pragma once

#include "database/FileStructureVO.h"

namespace qm {

/// Writes the `drawing` root of a folio document.
class FolioFileStructure {
public:
    /// Also copies the voiceover files of `vo.previousUID` to the new id; a copy that fails throws
    /// `FileError`. The element XMLs become children of the result.
    XmlElement saveDrawingToXML(const FileStructureVO& vo) const;
};

} // namespace qm
