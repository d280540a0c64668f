#include "drawing/DrawPath.h"
#include "drawing/element/ElementProperties.h"
#include "harness/Harness.h"

#include <benchmark/benchmark.h>

namespace qm {
namespace {

constexpr int SAMPLES_PER_LINE = 10;
constexpr int LINES_PER_STROKE = 50;

/// Zigzag strokes, back and forth, that the brush resamples to about `samples` points.
std::shared_ptr<TidyCommand> zigzags(std::int64_t samples) {
    constexpr QPointF STEP(12, 9); // 15 long, at 1.5 a sample
    std::vector<StrokeRecord> strokes;
    QPointF pen(10, 10);
    for (std::int64_t stroke = 0; stroke < samples / SAMPLES_PER_LINE / LINES_PER_STROKE; ++stroke) {
        StrokeRecord& record = strokes.emplace_back(StrokeRecord{.lineWidth = 12});
        record.path.moveTo(pen += QPointF(0, 2));
        for (int line = 0; line < LINES_PER_STROKE; ++line)
            record.path.lineTo(
                pen += QPointF(stroke % 2 == 0 ? STEP.x() : -STEP.x(), line % 2 == 0 ? STEP.y() : -STEP.y()));
    }
    return std::make_shared<TidyCommand>(TidyCommand::createTidyCommand(strokes, false));
}

/// A whole plot, from resampling to the last mark, in each style in turn.
void brushedPlot(benchmark::State& state) {
    const Harness harness;
    const auto commands = zigzags(state.range(0));
    BrushProperties settings{ElementProperties(ElementProperties::TYPE_DRAWING)};
    std::map<int, std::shared_ptr<DrawPath>> plotters;
    const auto plotInEveryStyle = [&] {
        for (const int brush : {Brush::AIRFOIL, Brush::SERRATED, Brush::WOBBLY, Brush::DOTDASH, Brush::STITCH,
                                Brush::ZIP, Brush::CALLIGRAPHY}) {
            settings.brush = brush;
            const auto& plotter = plotters[brush] = std::make_shared<DrawPath>();
            plotter->draw({.commands = commands, .brush = settings, .targetTime = 0, .slowMode = true});
            benchmark::DoNotOptimize(plotter->bounds());
        }
    };
    // Each plot replaces an earlier one and reuses its memory. Fresh pages from the system can cost more
    // than the plot, and would fall unevenly on the two sizes.
    plotInEveryStyle();
    for ([[maybe_unused]] auto iteration : state)
        plotInEveryStyle();
}

BENCHMARK(brushedPlot)->Name("Brush/Samples")->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qm
