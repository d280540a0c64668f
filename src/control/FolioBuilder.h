#pragma once

#include "data/ProjectData.h"

namespace qm {

/// Packs a project's folio document and its voice into the ZIP that is uploaded.
class FolioBuilder {
public:
    static constexpr auto VOICEOVER_FILENAME = "voiceover.mp3";

    /// Writes "upload.folio" in the cache folder. `voiceover` may be null or missing. Throws
    /// `std::runtime_error`.
    static File buildFrom(ProjectData& project, const File& voiceover);

private:
    static File buildDrawing(ProjectData& project);
};

} // namespace qm
