/*
 * Writes the project's document to the cache folder, then packs it into a ZIP there, together with
 * the voiceover if that exists. Both files have fixed names, so each build overwrites the one
 * before, whichever project that belonged to.
 */
#include "control/FolioBuilder.h"

#include "common/DataStore.h"
#include "control/ProjectUtilities.h"
#include "runtime/formats/Zip.h"

namespace qm {
namespace {

ZipEntry entryOf(const File& file, const QString& name, int level) {
    return {.name = name, .data = file.read(), .level = level, .modified = file.modified()};
}

} // namespace

File FolioBuilder::buildFrom(ProjectData& project, const File& voiceover) {
    // The user waits for this after every change of an option, so speed counts for more than size.
    const File drawing = buildDrawing(project);
    std::vector<ZipEntry> entries{entryOf(drawing, drawing.name(), 1)};
    // Level 0 stores the MP3 as it is; its data is already compressed, and packing it again would
    // cost time for next to nothing.
    if (voiceover.exists())
        entries.push_back(entryOf(voiceover, VOICEOVER_FILENAME, 0));

    const Result<QByteArray> zip = writeZip(entries);
    // A failure to pack is thrown before the ZIP file is touched, so the previous one is still on
    // disk at that point.
    if (!zip)
        throw std::runtime_error(zip.error().toStdString());
    File folio = DataStore::file(DataStore::cachePath() + "upload.folio");
    folio.write(*zip);
    return folio;
}

File FolioBuilder::buildDrawing(ProjectData& project) {
    File drawing = DataStore::file(DataStore::cachePath() + "drawing");
    const XmlElement document =
        ProjectUtilities::generateProjectXML(project, ProjectUtilities::DocumentId::Fresh);
    drawing.write(document.toString().toUtf8());
    return drawing;
}

} // namespace qm
