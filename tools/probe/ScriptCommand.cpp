// Takes a script through the workflow, doing in place of the pages what they and the user would do.

#include "bus/OrvelleBus.h"
#include "common/ui/utilities/SupportLog.h"
#include "control/PictureMeasurement.h"
#include "control/QMImageLibrary.h"
#include "control/WorkflowManager.h"
#include "data/Take.h"
#include "probe/Probe.h"
#include "runtime/audio/Wav.h"

#include <QStringDecoder>

namespace qm::probe {
namespace {

/// Tells a step of the workflow and waits for the page that follows it. A message to the user ends the probe.
void runStep(Harness& harness, const ProjectPtr& project, Message<ProjectPtr> step,
             Message<ProjectPtr> page) {
    bool shown = false;
    QString refusal;
    // Both listeners are in place before the step is told, so an answer that comes during that
    // call is not missed.
    const Subscription onPage = OrvelleBus::listen(page, [&] { shown = true; });
    const Subscription onMessage = OrvelleBus::listen(WorkflowManager::MSG_SHOW_MESSAGE_DIALOG,
                                                      [&](const QString& text) { refusal = text; });
    OrvelleBus::tell(step, project);
    harness.clock.runUntil([&] { return shown || !refusal.isEmpty(); }, std::numeric_limits<int>::max());
    // The page decides: a message that arrives as well does not fail the step. In the error,
    // simplified() turns the line breaks of the message and the log into single spaces, which
    // keeps it to one line.
    if (!shown)
        throw BadInput((refusal + ' ' + SupportLog::getLog()).simplified());
}

QString readScript(const File& file) {
    // Stateless makes a character that is cut off at the end of the file an error, where the
    // decoder would otherwise wait for more input.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Decoding happens on the conversion to QString, so the type must be spelled out here and
    // hasError() asked only afterwards.
    QString script = decoder(file.read());
    if (decoder.hasError())
        throw BadInput(file.nativePath() + ": not UTF-8 text");
    return script;
}

// Nothing is resampled here, so a file at another rate than that of Take is refused instead of
// being played at the wrong speed.
QByteArray readTake(const File& file) {
    const QByteArray bytes = file.read();
    const std::optional<WavView> sound = WavView::parse(bytes);
    if (!sound || sound->sampleRate != Take::SAMPLE_RATE)
        throw BadInput(file.nativePath() + ": not a mono 16-bit WAV file at 22,050 Hz");
    std::vector<float> samples(sound->sampleCount());
    for (qsizetype index = 0; float& sample : samples)
        sample = sound->sample(index++);
    return Take::fromSamples(samples);
}

void addTakes(ProjectData& project, const File& folder) {
    if (!folder.isFolder())
        throw BadInput(folder.nativePath() + ": not a folder");
    // Files belong to sentences by position: 0.wav to the first, 1.wav to the second. The index
    // also advances when a file is missing, so a gap leaves one sentence without a new take and
    // does not shift those after it.
    for (int index = 0; const SentencePtr& sentence : project.sentences) {
        if (const File file = folder.resolve(QString::number(index++) + ".wav"); file.exists())
            sentence->keepTake(readTake(file));
    }
}

void acceptProposals(ProjectData& project) {
    for (const SentencePtr& sentence : project.sentences) {
        sentence->assignSelectedImage();
        // Must follow the assignment, since it reads the file name that this leaves: a sentence
        // with an empty one is marked as going without a picture.
        sentence->chooseNoImage = sentence->selectedImageFilename.isEmpty();
    }
}

// Relies on chooseNoImage, so the proposals must have been accepted before. All measurements are
// started first and then awaited together; their subscriptions are held until none is pending.
void measurePictures(Harness& harness, const ProjectData& project) {
    PictureMeasurement measuring;
    Subscriptions measurements;
    for (const SentencePtr& sentence : project.sentences) {
        if (!sentence->chooseNoImage)
            measurements +=
                measuring.measure(QMImageLibrary::getSVGImageData(sentence->selectedImageFilename));
    }
    harness.clock.runUntil([&] { return !measuring.pending(); });
}

/// The keyword that stands for the sentence's picture: the popular one if it found that picture, else the
/// first that did.
QString wordOfPicture(const SentenceData& sentence) {
    if (sentence.imageForWordExists(sentence.popularWord, sentence.selectedImageFilename))
        return sentence.popularWord;
    // Compares only the file names of the pairs, in their stored order. An empty word is returned
    // when no pair has the picture.
    const auto pair = std::ranges::find(sentence.imageForWord, sentence.selectedImageFilename,
                                        &ImageForWordData::imageFilename);
    return pair == sentence.imageForWord.end() ? QString() : pair->word;
}

void script(const Arguments& arguments, Harness& harness) {
    // Not mentioned again below: the steps reach the workflow as messages on the bus.
    const WorkflowManager workflow;
    const auto project = std::make_shared<ProjectData>();
    project->script = readScript(File(arguments.operands[0]));
    // This step comes first because the later ones work on the project's sentences and their
    // proposed pictures.
    runStep(harness, project, WorkflowManager::MSG_PROCESS_SCRIPT,
            WorkflowManager::MSG_SHOW_IMAGE_AND_VOICEOVER);
    acceptProposals(*project);
    if (const auto takes = arguments.option("--takes"))
        addTakes(*project, File(*takes));

    // Pictures are measured before the sentences are processed, and the folio is copied only once
    // the video page has shown, as runStep throws otherwise. Without this option the sentences are
    // printed with their pictures and times, but no folio is made.
    if (const auto folio = arguments.option("--folio")) {
        measurePictures(harness, *project);
        runStep(harness, project, WorkflowManager::MSG_PROCESS_SENTENCES,
                WorkflowManager::MSG_SHOW_YOUR_VIDEO_SCREEN);
        project->folio.copyTo(File(*folio));
    }

    // Printing comes last, so a script that is refused at an earlier step prints no sentences at
    // all.
    for (const SentencePtr& sentence : project->sentences) {
        print({{"text", sentence->text},
               {"picture", sentence->selectedImageFilename},
               {"word", wordOfPicture(*sentence)},
               {"timeInMS", sentence->timeInMS()}});
    }
}

// Read by the parser as one operand and two options that each take a value; both options may be
// left out.
const Command command("script IN.txt [--takes DIR] [--folio OUT.folio]", script);

} // namespace
} // namespace qm::probe
