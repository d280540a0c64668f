/*
 * Loads the stored projects into a static list and keeps that list and the files on disk in step.
 * Loading settles any interrupted save, then reads the project files one by one, so that a bad one
 * is logged and passed over. Saving updates the list, stages the takes and the thumbnail, and
 * commits with the project file, which makes the new state count. Deleting removes the project
 * file first and then everything that belongs to it.
 */
#include "data/JotlyAllProjectsData.h"

#include "common/DataStore.h"
#include "common/ui/utilities/SupportLog.h"
#include "common/utilities/IDUtil.h"
#include "data/FileTransaction.h"
#include "data/serialisation/ProjectDataSerialiser.h"

#include <QSet>

namespace qm {
namespace {

constexpr auto REPORTER = "data::JotlyAllProjectsData";
constexpr QLatin1String PROJECT_EXTENSION(".jotly");
constexpr QLatin1String THUMBNAIL_EXTENSION(".thumb");
constexpr QLatin1String TAKE_EXTENSION(".voiceover");

File documents() {
    return DataStore::file(DataStore::docsPath());
}

File fileOf(const ProjectData& project, QLatin1String extension) {
    return documents().resolve(project.uniqueID + extension);
}

/// One file that cannot be used must not keep the others from loading.
void skipOnFileError(const std::function<void()>& step) {
    try {
        step();
    } catch (const FileError& error) {
        SupportLog::report(REPORTER, QString("loadProjects: ") + error.what(), LogLevel::CaughtError);
    }
}

/// Ids become parts of file names.
bool hasPlainIds(const ProjectData& project) {
    return IDUtil::isPlainName(project.uniqueID) &&
           std::ranges::all_of(project.sentences, IDUtil::isPlainName, &SentenceData::id);
}

/// Sentences that shared an id would write over each other's takes. Those that get a new one still
/// find their take through `voFilename`, and the next save gives them a copy of their own.
void makeSentenceIdsUnique(ProjectData& project) {
    QSet<QString> used;
    for (const SentencePtr& sentence : project.sentences) {
        // The first sentence with an id keeps it: of "a", "a" and an empty id, the second and
        // third get new ones. The loop also tests each new id against those already used.
        while (sentence->id.isEmpty() || used.contains(sentence->id))
            sentence->id = IDUtil::create();
        used.insert(sentence->id);
    }
}

Result<ProjectPtr> readProject(const File& file) {
    const Result<XmlElement> xml = XmlElement::parseBytes(file.read());
    if (!xml)
        return Error{xml.error()};
    ProjectPtr project = ProjectDataSerialiser().deserialise(*xml);
    if (!project)
        return Error{"it has no options"};
    // Runs before the check below, so that empty sentence ids are already replaced when the names
    // are tested.
    makeSentenceIdsUnique(*project);
    if (!hasPlainIds(*project))
        return Error{"an id is not a plain name"};
    // Comes after the id check, because the path is built from the project's id. A thumbnail that
    // cannot be read is logged, and the project loads without it.
    if (const File thumbnail = fileOf(*project, THUMBNAIL_EXTENSION); thumbnail.exists())
        skipOnFileError([&] { project->thumbnail = thumbnail.read(); });
    return project;
}

void loadProject(const File& file) {
    if (const Result<ProjectPtr> project = readProject(file))
        JotlyAllProjectsData::projects.push_back(*project);
    else
        SupportLog::report(REPORTER, "skipped " + file.name() + ": " + project.error(),
                           LogLevel::InvalidContent);
}

std::vector<File> projectFilesNewestFirst() {
    // A multimap, because two files may have the same modification time and both must be kept.
    // `greater` puts the latest date first, and loading appends in this order, which makes
    // `projects` newest first.
    std::multimap<QDateTime, File, std::greater<>> byDate;
    for (const File& file : documents().list()) {
        if (file.name().endsWith(PROJECT_EXTENSION))
            byDate.emplace(file.modified(), file);
    }
    std::vector<File> files;
    for (const auto& [date, file] : byDate)
        files.push_back(file);
    return files;
}

// Brings the sentence's take to the address made from its project and sentence ids. A take that
// already lies there and is not held by the sentence needs no write; one that lies elsewhere is
// copied, so project "P" and sentence "S" end up with "P-S.voiceover".
void stageTake(FileTransaction& transaction, const ProjectData& project, SentenceData& sentence) {
    const QString address = JotlyAllProjectsData::generateFilenameForVO(project, sentence);
    const File file = DataStore::file(address);
    if (sentence.heldVoiceoverBytes() || sentence.voiceoverFile() != file) {
        const std::optional<QByteArray>& take = sentence.voiceoverBytes();
        // Without a take nothing is staged, and `voFilename` stays as it was.
        if (!take || take->isEmpty())
            return;
        transaction.stage(file, *take);
    }
    sentence.voFilename = address;
}

} // namespace

JotlyAllProjectsData::JotlyAllProjectsData() {
    // The list is static and may still hold projects from an earlier instance.
    projects.clear();
    skipOnFileError([] {
        documents().createFolder();
        // Must come before the files are listed, so that loading sees each project either wholly
        // old or wholly new.
        FileTransaction::recover(documents());
    });
    for (const File& file : projectFilesNewestFirst())
        skipOnFileError([&] { loadProject(file); });
}

QString JotlyAllProjectsData::generateFilenameForVO(const ProjectData& project,
                                                    const SentenceData& sentence) {
    return DataStore::docsPath() + project.uniqueID + '-' + sentence.id + TAKE_EXTENSION;
}

File JotlyAllProjectsData::renderedVoiceoverFile(const ProjectData& project) {
    return DataStore::file(DataStore::cachePath() + project.uniqueID + VOICEOVER_EXTENSION);
}

void JotlyAllProjectsData::saveProject(const ProjectPtr& project) {
    // A project with a known id takes the place of its old entry without moving; a new one goes to
    // the front, in keeping with newest first.
    if (const auto listed = std::ranges::find(projects, project->uniqueID, &ProjectData::uniqueID);
        listed != projects.end())
        *listed = project;
    else
        projects.insert(projects.begin(), project);

    FileTransaction transaction(documents());
    for (const SentencePtr& sentence : project->sentences)
        stageTake(transaction, *project, *sentence);
    if (!project->thumbnail.isEmpty())
        transaction.stage(fileOf(*project, THUMBNAIL_EXTENSION), project->thumbnail);
    // Serialised only after the takes are staged, because `stageTake` sets the `voFilename` values
    // that the XML records.
    transaction.commit(fileOf(*project, PROJECT_EXTENSION),
                       ProjectDataSerialiser().serialise(project).toString().toUtf8());
}

void JotlyAllProjectsData::deleteProject(const ProjectData& project) {
    // A save that is still waiting to be put in place would bring the project back.
    FileTransaction::recover(documents());
    // The project file goes first, so that no project is ever found without its takes.
    fileOf(project, PROJECT_EXTENSION).remove();
    // The id and the paths are worked out before the list is changed: the list may hold the last
    // pointer to `project`, and erasing it would leave the reference dangling.
    const QString id = project.uniqueID;
    const File thumbnail = fileOf(project, THUMBNAIL_EXTENSION);
    const File voiceover = renderedVoiceoverFile(project);
    std::erase_if(projects, [&](const ProjectPtr& listed) { return listed->uniqueID == id; });

    thumbnail.remove();
    voiceover.remove();
    // Takes are found by name, not through the sentences, so those of sentences removed since are
    // deleted too. The dash keeps "ab" from matching "abc-1.voiceover".
    for (const File& file : documents().list()) {
        if (file.name().startsWith(id + '-') && file.name().endsWith(TAKE_EXTENSION))
            file.remove();
    }
}

} // namespace qm
