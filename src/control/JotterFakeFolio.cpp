/*
 * Converts a project in steps that run from the event loop. The first step decides whether the
 * voice must be encoded, the encoding repeats in short slices, and the last step builds the ZIP.
 * Each scheduled step passes through `run`, which handles failures and ends the conversion once a
 * step has scheduled no successor. The project, the options and the renderer belong to the one
 * conversion under way, so a new request takes their place.
 */
#include "control/JotterFakeFolio.h"

#include "bus/OrvelleBus.h"
#include "common/ui/utilities/SupportLog.h"
#include "control/FolioBuilder.h"
#include "control/ProjectUtilities.h"
#include "control/VoiceTrackRenderer.h"
#include "control/VoiceoverManager.h"
#include "runtime/time/Clock.h"

namespace qm {
namespace {

/// Short enough for the loading overlay to keep turning.
constexpr double STEP_MS = 10;

void logFailure(const std::exception& error) {
    SupportLog::report("control::JotterFakeFolio", QString("convertProject: ") + error.what(),
                       LogLevel::CaughtError);
}

} // namespace

JotterFakeFolio::JotterFakeFolio() {
    _subscriptions += OrvelleBus::listen(MSG_CONVERT_PROJECT_TO_FOLIO,
                                         [this](const ProjectPtr& project) { convertProject(project); });
    _subscriptions +=
        OrvelleBus::listen(MSG_CONVERT_PROJECT_FOR_UPLOAD, this, &JotterFakeFolio::convertProjectForUpload);
    _subscriptions += OrvelleBus::listen(MSG_REFRESH_OPTIONS, this, &JotterFakeFolio::refreshOptions);
}

JotterFakeFolio::~JotterFakeFolio() = default;

// A conversion that is replaced here ends without a message, since its pending step is cancelled
// before it can run.
void JotterFakeFolio::convertProject(const ProjectPtr& project, ConvertOptions options) {
    _project = project;
    _options = options;
    run(&JotterFakeFolio::start);
}

void JotterFakeFolio::refreshOptions(const ProjectPtr& project) {
    convertProject(project, {.rebuildVoice = false, .callMessage = false});
}

void JotterFakeFolio::convertProjectForUpload(const ProjectPtr& project) {
    refreshOptions(project);
}

File JotterFakeFolio::findExistingRenderedVoiceover() const {
    const File file = _project ? JotlyAllProjectsData::renderedVoiceoverFile(*_project) : File();
    return file.exists() ? file : File();
}

void JotterFakeFolio::buildFolio(ProjectData& project, const File& voiceover) {
    project.folio = FolioBuilder::buildFrom(project, voiceover);
}

void JotterFakeFolio::run(Step step) {
    // Drops what a replaced conversion had pending. It also makes the check after the step
    // meaningful: a subscription that is active then was set by this very step.
    _nextStep.cancel();
    OrvelleBusAction outcome = OrvelleBusAction::ACTION_COMPLETE;
    try {
        (this->*step)();
    } catch (const std::exception& error) {
        logFailure(error);
        discardResults();
        outcome = OrvelleBusAction::ACTION_ERROR;
    }
    if (_nextStep.active())
        return;
    // Reached on success and on failure alike. The renderer is released before the outcome is
    // told.
    _renderer.reset();
    if (_options.callMessage)
        OrvelleBus::tell(MSG_PROJECT_CONVERTED_TO_FOLIO, outcome, _project);
}

void JotterFakeFolio::runNext(Step step) {
    // Even a delay of 0 returns to the event loop first, so the display can be updated between two
    // steps.
    _nextStep = Clock::setTimeout(0, [this, step] { run(step); });
}

void JotterFakeFolio::start() {
    _project->xmlOutput = ProjectUtilities::generateProjectXML(*_project);

    std::optional<VoiceTrack> track;
    if (_project->voiceoverExists())
        track.emplace(*_project);
    const File cached = JotlyAllProjectsData::renderedVoiceoverFile(*_project);
    // The tag made from the present takes must stand at the end of the cached MP3, which shows
    // that it was encoded from them. Without a voiceover there is no track, so a cached file left
    // from earlier counts as outdated too.
    const bool upToDate = track && cached.exists() && cached.read().endsWith(track->mp3Tag());
    // The player finds this file by its name alone, so an outdated one must not be there.
    if (!upToDate)
        cached.remove();

    // When the voice may not be rebuilt, an outdated one is already gone by now, and the ZIP is
    // built without a voice.
    if (track && !upToDate && _options.rebuildVoice) {
        _renderer = std::make_unique<VoiceTrackRenderer>(std::move(*track));
        runNext(&JotterFakeFolio::encodeToMp3);
    } else {
        finish();
    }
}

void JotterFakeFolio::encodeToMp3() {
    const double deadline = Clock::realNow() + STEP_MS;
    // Advances at least once per slice, even if the deadline has passed by then, so the encoding
    // keeps moving on a slow machine.
    do
        _renderer->advance();
    while (!_renderer->finished() && Clock::realNow() < deadline);

    if (!_renderer->finished())
        return runNext(&JotterFakeFolio::encodeToMp3);
    JotlyAllProjectsData::renderedVoiceoverFile(*_project).write(_renderer->mp3());
    _renderer.reset();
    runNext(&JotterFakeFolio::finish);
}

void JotterFakeFolio::finish() {
    // Looks on disk instead of being handed the voice, so the same step serves for a new MP3, a
    // cached one and none at all.
    buildFolio(*_project, findExistingRenderedVoiceover());
    // Reached only if the ZIP was built, as a failure there throws. A mere refresh leaves both
    // marks standing, so the pending change of the voice is not forgotten.
    if (_options.rebuildVoice) {
        VoiceoverManager::isVoiceoverDifferent = false;
        _project->scriptChanged = false;
    }
}

void JotterFakeFolio::discardResults() {
    // All projects share one ZIP file, so what it holds now may even be another project. Once it is gone,
    // the project may go on naming it: the video page then still offers uploads, which build it again.
    const File zip = std::exchange(_project->folio, File());
    try {
        // A refresh leaves the voice alone, because it did not encode it.
        if (_options.rebuildVoice)
            findExistingRenderedVoiceover().remove();
        zip.remove();
        // Skipped when a removal throws, which leaves the project without a folio instead of
        // naming a file with unknown contents.
        _project->folio = zip;
    } catch (const FileError& error) {
        logFailure(error);
    }
}

} // namespace qm
