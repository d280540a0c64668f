#pragma once

#include "bus/Message.h"
#include "data/JotlyAllProjectsData.h"
#include "runtime/Subscription.h"

namespace qm {

class VoiceTrackRenderer;

/// Turns a project into a folio: the document, the takes joined into one MP3, and the ZIP of both.
class JotterFakeFolio {
public:
    static constexpr Message<ProjectPtr> MSG_CONVERT_PROJECT_TO_FOLIO{"msg_convert_project_to_folio"};
    /// These two build the document and the ZIP again at once; they never encode and tell nothing.
    static constexpr Message<ProjectPtr> MSG_CONVERT_PROJECT_FOR_UPLOAD{"msg_convert_project_for_upload"};
    static constexpr Message<ProjectPtr> MSG_REFRESH_OPTIONS{"msg_refresh_options"};
    /// Told with the action "complete" or "error".
    static constexpr Message<ProjectPtr> MSG_PROJECT_CONVERTED_TO_FOLIO{"msg_project_converted_to_folio"};

    static constexpr auto VOICEOVER_EXTENSION = JotlyAllProjectsData::VOICEOVER_EXTENSION;

    JotterFakeFolio();
    ~JotterFakeFolio();

    struct ConvertOptions {
        /// Whether the voice may be joined and encoded again.
        bool rebuildVoice;
        /// Whether `MSG_PROJECT_CONVERTED_TO_FOLIO` is told at the end.
        bool callMessage;
    };

    /// Ends before it returns unless the voice has to be encoded. Replaces a conversion under way.
    void convertProject(const ProjectPtr& project,
                        ConvertOptions options = {.rebuildVoice = true, .callMessage = true});
    void refreshOptions(const ProjectPtr& project);
    void convertProjectForUpload(const ProjectPtr& project);

    /// The cached MP3 of the project last converted, or a null file.
    File findExistingRenderedVoiceover() const;
    /// Sets the project's `folio`. `voiceover` may be a null file.
    static void buildFolio(ProjectData& project, const File& voiceover);

private:
    /// A step leaves `_nextStep` set unless it ends the conversion.
    using Step = void (JotterFakeFolio::*)();

    void run(Step step);
    void runNext(Step step);
    void start();
    void encodeToMp3();
    void finish();
    void discardResults();

    ProjectPtr _project;
    ConvertOptions _options{};
    std::unique_ptr<VoiceTrackRenderer> _renderer;
    Subscriptions _subscriptions;
    Subscription _nextStep;
};

} // namespace qm
