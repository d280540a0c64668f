/*
 * Runs the registered benchmarks inside an offscreen application, and exits with 2 when an
 * argument is left unrecognised.
 */
#include "runtime/Application.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    const qm::Application application(qm::Application::Display::Offscreen);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
