#include "harness/Harness.h"
#include "osprey/Console.h"

#include <benchmark/benchmark.h>

namespace qm {
namespace {

/// One entry into the hidden console, behind a transcript of the given number of entries. The time
/// stays the same however long the transcript is, because nothing lays out text that nobody sees.
void hiddenEntry(benchmark::State& state) {
    const Harness harness;
    Console console(150, 300, "qmgo");
    console.setupMessageTypeIdentifiers("1:", "2:", "3:");
    for (int entry = 0; entry < state.range(0); ++entry)
        console.pushToTranscript(
            QString("1:trace line %1 of the run, long enough to wrap once or twice").arg(entry));
    for ([[maybe_unused]] auto iteration : state)
        console.pushToTranscript("2:WARNING: one more line");
}
BENCHMARK(hiddenEntry)->Name("Console/HiddenEntry")->Arg(100)->Arg(20'000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qm
