/*
 * Measures two screens of the running app: scrolling a long page of sentences, and filling the
 * image chooser. `App` puts `Main` on a stage, which starts the app, and the benchmarks then drive
 * it through bus messages, as its own parts do. Time passes only when a benchmark moves the clock,
 * so each waits for its screen to appear before it looks up any views.
 */
#include "Main.h"
#include "bus/OrvelleBus.h"
#include "control/QMImageLibrary.h"
#include "control/WorkflowManager.h"
#include "harness/Harness.h"
#include "runtime/Turn.h"
#include "runtime/display/ScrollPane.h"
#include "runtime/time/Clock.h"
#include "ui/DisplayManager.h"
#include "ui/screens/dialogs/DialogSelectImage.h"

#include <benchmark/benchmark.h>

namespace qm {
namespace {

const QStringList SUBJECTS = {"dog",   "tree",  "rocket", "money",  "teacher", "house", "book",
                              "phone", "heart", "car",    "camera", "clock",   "food",  "animal"};

/// The app on a stage, and the screen that it is painted on.
struct App : Harness {
    // Adding `Main` to the stage runs its `init`, which makes the display manager its first child.
    // The cast relies on that order.
    App() : display(static_cast<DisplayManager&>(*stage->add<Main>()->childAt(0))) {}

    void paint() { stage->render(screen, screen.rect()); }

    DisplayManager& display;
    QImage screen{750, 1334, QImage::Format_RGB32};
};

void scrollFrame(benchmark::State& state) {
    App app;
    const auto project = std::make_shared<ProjectData>();
    for (int row = 0; row < 100; ++row) {
        project->script += QString("Sentence %1 is about the %2, and it runs on into a second line of text. ")
                               .arg(row)
                               .arg(SUBJECTS[row % SUBJECTS.size()]);
    }
    OrvelleBus::tell(WorkflowManager::MSG_PROCESS_SCRIPT, project);
    // The page with the scroller is looked up right below, so the script must have been processed
    // by then.
    app.clock.advance(10'000);

    const auto& page = static_cast<Sprite&>(*app.display.screenHolder->childAt(0));
    auto& list = static_cast<ScrollPane&>(*page.childByName("scroller"));
    const double range = list.scrollContent()->height() - list.height();
    for ([[maybe_unused]] auto frame : state) {
        // The position wraps at the end of the list: with a range of 5,000, 4,990 is followed by
        // 27.3. The range must be above zero, which the hundred sentences provide for.
        list.setScrollY(std::fmod(list.scrollY() + 37.3, range));
        app.paint();
    }
}
BENCHMARK(scrollFrame)->Name("Frame/Scroll")->Unit(benchmark::kMillisecond);

/// The work of opening the chooser and painting every tick until its last thumbnail is there. `waitMs` is
/// how long the ticks themselves take to come.
void fillChooser(benchmark::State& state) {
    App app;
    app.clock.advance(1000);
    QStringList filenames;
    for (const QString& subject : SUBJECTS) {
        for (const XmlElement& item : QMImageLibrary::getImagesForKeyword(subject))
            filenames.append(QMImageLibrary::filenameOf(item));
    }

    for ([[maybe_unused]] auto opening : state) {
        const double start = Clock::now();
        Turn::run([&] { OrvelleBus::tell(WorkflowManager::MSG_SHOW_SELECT_IMAGE, filenames); });
        const auto& chooser = static_cast<const DialogSelectImage&>(*app.display.popups->childAt(0));
        while (chooser.filling()) {
            app.clock.frames();
            app.paint();
        }
        // Measured on the app's clock. Each opening overwrites the value, so the last one is
        // reported.
        state.counters["waitMs"] = Clock::now() - start;
        // The next opening expects its chooser to be the first popup, so this one has to go.
        Turn::run([&] { app.display.popups->removeChildren(); });
    }
}
BENCHMARK(fillChooser)->Name("Chooser/Thumbnails")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qm
