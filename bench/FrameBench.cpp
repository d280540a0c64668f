// What one frame of playback costs on a screen of twice the stage's density, with paper texture and hand.

#include "drawing/DrawCanvas.h"
#include "harness/Harness.h"
#include "runtime/formats/Images.h"
#include "runtime/time/Clock.h"

#include <benchmark/benchmark.h>

namespace qm {
namespace {

constexpr QSize VIDEO_SIZE{750, 422};
constexpr int DENSITY = 2;
constexpr double DRAW_TIME = 20'000;
constexpr int LIBRARY_COMMANDS = 300;

/// A coloured disc under a spiral of `commands` strokes, as large as a picture of the library.
QString picture(int commands) {
    QString path;
    for (int index = 0; index < commands; ++index) {
        const double share = static_cast<double>(index) / commands;
        // Both grow with the square root of the share, so the radius is 3.9 times the angle and
        // neighbouring turns lie about 24.5 apart. A stroke 16 wide leaves a gap between them. A
        // quarter of the way through, the pen is at radius 195 and angle 50.
        const double radius = 390 * std::sqrt(share), angle = 100 * std::sqrt(share);
        path += QString("%1%2 %3")
                    .arg(index == 0 ? 'M' : 'L')
                    .arg(400 + radius * std::cos(angle))
                    .arg(400 + radius * std::sin(angle));
    }
    return QString(R"(<svg><circle cx="400" cy="400" r="390" fill="#fcea2b"/>)"
                   R"(<path d="%1" fill="none" stroke="black" stroke-width="16"/></svg>)")
        .arg(path);
}

// Loads a drawing of equal pictures and plays it on a manual clock, so that a benchmark decides
// when a tick comes and when the stage is painted.
class Playback : public Harness {
public:
    Playback(int elements, int commands) {
        XmlElement root("drawing");
        root.setAttribute("options", DrawOptions{.paperStyle = 2}.getAsXML().toString());
        const QString svg = picture(commands);
        for (int index = 0; index < elements; ++index) {
            XmlElement element = root.appendChild(XmlElement("element"));
            element.setAttribute("elementType", "drawing");
            element.setAttribute("drawingXML", svg);
            element.setAttribute("targetTime", DRAW_TIME);
            element.setAttribute("currentPosX", index * 700);
            element.setAttribute("scalesX", 0.75);
            element.setAttribute("scalesY", 0.75);
        }
        stage->resize(VIDEO_SIZE);
        canvas->setWidth(VIDEO_SIZE.width());
        canvas->setHeight(VIDEO_SIZE.height());
        canvas->createFromXML(root);
        // The drawing loads over several ticks, and looking up an element or running the canvas
        // has to wait until nothing is left to load.
        clock.runUntil([this] { return !canvas->xmlToLoad(); });
        paint();
    }

    void paint() { stage->render(_screen, _screen.rect()); }

    /// Times the frames from 70% to 88% of an element's draw time, over and over.
    void revealLate(benchmark::State& state, int element) {
        // 18% of 20,000 ms is 3,600 ms of playback, divided into ticks and rounded down.
        constexpr int FRAMES = static_cast<int>(0.18 * DRAW_TIME / Clock::FRAME_MS);
        int frame = 0;
        for ([[maybe_unused]] auto iteration : state) {
            // True on the first iteration, so playback is set up before any frame is timed, and
            // again after each full pass.
            if (frame++ % FRAMES == 0) {
                state.PauseTiming();
                canvas->run({.runFrom = canvas->getDrawImageAtIndex(element)});
                clock.advance(0.7 * DRAW_TIME);
                // The jump to 14,000 ms is painted while the timer is paused. The first timed
                // frame then adds just one tick of drawing.
                paint();
                state.ResumeTiming();
            }
            clock.frames();
            paint();
        }
    }

    std::shared_ptr<DrawCanvas> canvas = stage->add<DrawCanvas>();

private:
    // The screen is 1500 by 844 pixels for a stage of 750 by 422, which gives the density of 2.
    QImage _screen = *Images::create(VIDEO_SIZE.width() * DENSITY, VIDEO_SIZE.height() * DENSITY);
};

void reveal(benchmark::State& state) {
    Playback(1, static_cast<int>(state.range())).revealLate(state, 0);
}

// The middle picture is the one being drawn: index 2 of 5, or 50 of 100. There are pictures on
// both sides of it.
void elements(benchmark::State& state) {
    const int count = static_cast<int>(state.range());
    Playback(count, LIBRARY_COMMANDS).revealLate(state, count / 2);
}

/// The frames of the closing move, from the last picture out to all of them.
void closing(benchmark::State& state) {
    Playback playback(static_cast<int>(state.range()), LIBRARY_COMMANDS);
    DrawCanvas& canvas = *playback.canvas;
    for ([[maybe_unused]] auto iteration : state) {
        // An unpaused canvas is taken to mean that no move is under way. The view then jumps to
        // the last picture, gets a tick to settle, and starts the next move, all untimed.
        if (!canvas.paused()) {
            state.PauseTiming();
            canvas.zoomToFit(canvas.getDrawImageAtIndex(canvas.elementCount() - 1), 10, {.time = 0});
            playback.clock.frames();
            canvas.zoomToFitAll();
            state.ResumeTiming();
        }
        playback.clock.frames();
        playback.paint();
    }
}

/// Painting uses several threads, whose time all counts.
void inMilliseconds(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
}

BENCHMARK(reveal)->Name("Frame/Reveal")->Arg(200)->Arg(20'000)->Apply(inMilliseconds);
BENCHMARK(elements)->Name("Frame/Elements")->Arg(5)->Arg(100)->Apply(inMilliseconds);
BENCHMARK(closing)->Name("Frame/Closing")->Arg(40)->Apply(inMilliseconds);

} // namespace
} // namespace qm
