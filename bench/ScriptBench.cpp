/*
 * Measures how long a script takes to become sentences, and how long the image library takes to
 * open. The analysis is requested over the bus and finishes on later ticks, so the benchmark runs
 * the clock until sentences appear in the project.
 */
#include "bus/OrvelleBus.h"
#include "control/QMImageLibrary.h"
#include "control/SentencesManager.h"
#include "harness/Harness.h"

#include <benchmark/benchmark.h>

namespace qm {
namespace {

constexpr qsizetype SCRIPT_LENGTH = 3500;
constexpr auto PARAGRAPH =
    "Running a small bakery is hard work. You get up before dawn, knead the dough and heat the ovens. "
    "But how do new customers find you? Most of them search on their phones while walking through town. "
    "With our service you can build a website in ten minutes! Orders and payments arrive in your inbox.\n";

void analyse(benchmark::State& state) {
    Harness harness;
    const QMImageLibrary library;
    const SentencesManager manager;
    const auto project = std::make_shared<ProjectData>();
    // The paragraph has nearly 300 characters, so twenty copies are more than enough and the cut
    // sets the length.
    project->script = QString(PARAGRAPH).repeated(20).left(SCRIPT_LENGTH);
    for ([[maybe_unused]] auto iteration : state) {
        // Sentences left from the previous iteration would end the wait below at once.
        project->sentences.clear();
        OrvelleBus::tell(SentencesManager::MSG_SCRIPT_TO_SENTENCES, project);
        harness.clock.runUntil([&] { return !project->sentences.empty(); });
    }
}
BENCHMARK(analyse)->Name("Script/Analyse")->Unit(benchmark::kMillisecond);

void openLibrary(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state)
        const QMImageLibrary library;
}
BENCHMARK(openLibrary)->Name("Library/Open")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qm
