#pragma once

#include "data/ProjectData.h"

namespace qm {

/// The project store: every project's file, thumbnail and takes in "Documents/".
class JotlyAllProjectsData {
public:
    /// Every stored project, newest first.
    static inline std::vector<ProjectPtr> projects;

    /// Loads `projects`. A damaged project is logged, skipped and left on disk.
    JotlyAllProjectsData();

    /// The address under which the sentence's take is stored.
    static QString generateFilenameForVO(const ProjectData& project, const SentenceData& sentence);
    /// Where the converter caches the project's joined voiceover. It is deleted with the project.
    static File renderedVoiceoverFile(const ProjectData& project);
    static constexpr auto VOICEOVER_EXTENSION = ".voiceover.mp3";

    /// Lists the project and writes all of its files or none. Throws `FileError`.
    void saveProject(const ProjectPtr& project);
    /// Throws `FileError`.
    void deleteProject(const ProjectData& project);
};

} // namespace qm
