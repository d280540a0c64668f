#pragma once

#include "data/ProjectData.h"

namespace qm {

/// Generates a project's folio document: its pictures in a row, timed from its sentences.
class ProjectUtilities {
public:
    enum class DocumentId { OfProject, Fresh };

    /// The `drawing` root. Rewrites the `playbackTimeInMS` of the project's sentences.
    static XmlElement generateProjectXML(ProjectData& project, DocumentId id = DocumentId::OfProject);
    /// Appends one `element` for each sentence that shows a picture.
    static void generateSentenceXML(ProjectData& project, XmlElement& root);
    static XmlElement generateOptionsXML(const ProjectData& project);

    /// How much longer the sentence makes the folio, in milliseconds.
    static double timeInFolio(const SentenceData& sentence);
};

} // namespace qm
