/*
 * Measures the making of a voiceover from recorded takes: the MP3 encoder by itself, the whole
 * conversion of a project, and a refresh of its options. All three work on the same synthetic
 * project, whose takes come from fixed seeds, so runs can be compared. The encoder benchmark first
 * prepares its samples from the project's voice track, outside the timed loop, while the
 * conversion goes through the bus and is waited for on the clock.
 */
#include "bus/OrvelleBus.h"
#include "control/JotterFakeFolio.h"
#include "control/QMImageLibrary.h"
#include "control/VoiceTrackRenderer.h"
#include "data/Take.h"
#include "harness/Harness.h"
#include "runtime/audio/Pcm.h"

#include <benchmark/benchmark.h>

extern "C" {
#include <shine/layer3.h>
}

#include <numbers>
#include <random>

namespace qm {
namespace {

constexpr int SENTENCES = 50;
constexpr int TAKE_SECONDS = 6;

/// Something like speech: a buzz whose pitch and loudness wander, over a little noise.
QByteArray spokenTake(int seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution noise(-0.01, 0.01);
    std::vector<float> samples(std::size_t{TAKE_SECONDS} * Take::SAMPLE_RATE);
    double cycles = 0;
    for (double index = 0; float& sample : samples) {
        const double angle = 2 * std::numbers::pi * index++ / Take::SAMPLE_RATE;
        // The phase is summed sample by sample, because the pitch changes all the time and a phase
        // computed from the current pitch alone would jump. For seed 0 the pitch moves between 90
        // and 150 Hz.
        cycles += (120 + seed + 30 * std::sin(angle * 0.7)) / Take::SAMPLE_RATE;
        sample =
            static_cast<float>((std::fmod(cycles, 1) - 0.5) * std::abs(std::sin(angle * 2)) + noise(random));
    }
    return Take::fromSamples(samples);
}

/// Five minutes of takes, each with a picture.
ProjectPtr voicedProject() {
    const QMImageLibrary library;
    const QStringList keywords{"dog", "house", "money", "teacher", "tree"};
    auto project = std::make_shared<ProjectData>();
    for (int index = 0; index < SENTENCES; ++index) {
        const SentencePtr& sentence = project->sentences.emplace_back(std::make_shared<SentenceData>());
        const auto pictures = QMImageLibrary::getImagesForKeyword(keywords[index % keywords.size()]);
        sentence->selectedImageFilename = QMImageLibrary::filenameOf(pictures.at(0));
        sentence->keepTake(spokenTake(index));
    }
    return project;
}

/// What the encoder is given when the project is converted.
std::vector<std::int16_t> encoderInput(const ProjectData& project) {
    const VoiceTrack track(project);
    WavWriter writer(Take::SAMPLE_RATE, VoiceTrackRenderer::OUTPUT_SAMPLE_RATE);
    // A call may return fewer samples than asked for, so the position moves on by what actually
    // came.
    for (qsizetype joined = 0; joined < track.sampleCount();) {
        const std::vector<float> samples = track.samples(joined, track.sampleCount());
        writer.write(samples);
        joined += std::ssize(samples);
    }
    const QByteArray wav = writer.finish();
    const WavView sound = WavView::parse(wav).value();
    std::vector<std::int16_t> input(sound.sampleCount());
    for (qsizetype index = 0; std::int16_t & sample : input)
        sample = pcm::toInt16(sound.sample(index++) * Mp3Encoder::INPUT_LEVEL);
    return input;
}

void encoderAlone(benchmark::State& state) {
    const Harness harness;
    std::vector<std::int16_t> input = encoderInput(*voicedProject());
    shine_config_t config{.wave = {PCM_MONO, VoiceTrackRenderer::OUTPUT_SAMPLE_RATE}, .mpeg = {}};
    // The defaults must come first, since they would overwrite a bit rate set earlier.
    shine_set_config_mpeg_defaults(&config.mpeg);
    config.mpeg.mode = MONO;
    config.mpeg.bitr = Mp3Encoder::KILOBITS_PER_SECOND;

    for ([[maybe_unused]] auto iteration : state) {
        // An encoder carries state from block to block, so each iteration starts with a new one.
        shine_t shine = shine_initialise(&config);
        int size = 0;
        // Only whole blocks are encoded, and a shorter tail is left out. Adding on the left avoids
        // an unsigned underflow when the input is shorter than a block.
        for (std::size_t first = 0; first + SHINE_MAX_SAMPLES <= input.size(); first += SHINE_MAX_SAMPLES)
            benchmark::DoNotOptimize(shine_encode_buffer_interleaved(shine, &input[first], &size));
        shine_close(shine);
    }
}

void convert(benchmark::State& state) {
    Harness harness;
    const JotterFakeFolio converter;
    const ProjectPtr project = voicedProject();
    for ([[maybe_unused]] auto iteration : state) {
        // Without the file of the previous iteration, the voiceover has to be rendered again.
        JotlyAllProjectsData::renderedVoiceoverFile(*project).remove();
        // The wait below ends when the folio is set, so it must start out null.
        project->folio = File();
        OrvelleBus::tell(JotterFakeFolio::MSG_CONVERT_PROJECT_TO_FOLIO, project);
        if (!harness.clock.runUntil([&] { return !project->folio.isNull(); }))
            state.SkipWithError("the conversion failed");
    }
}

/// What every change of an option costs before the player reloads.
void refresh(benchmark::State& state) {
    Harness harness;
    JotterFakeFolio converter;
    const ProjectPtr project = voicedProject();
    // One conversion, outside the timing, gives the project the folio that the refreshes start
    // from.
    converter.convertProject(project);
    harness.clock.runUntil([&] { return !project->folio.isNull(); });
    for ([[maybe_unused]] auto iteration : state)
        converter.refreshOptions(project);
}

BENCHMARK(encoderAlone)->Name("Voice/EncoderAlone")->Unit(benchmark::kMillisecond);
BENCHMARK(convert)->Name("Voice/Convert")->Unit(benchmark::kMillisecond);
BENCHMARK(refresh)->Name("Voice/Refresh")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qm
