// The SVG engine against Qt SVG, from the text of a picture to its bitmap.
#include "harness/Harness.h"
#include "runtime/Resources.h"
#include "runtime/display/Rasterise.h"
#include "runtime/formats/Images.h"
#include "runtime/formats/Zip.h"
#include "svg/SVGViewer.h"
#include "svg/nodes/SVGSVGNode.h"

#include <QPainter>
#include <QSvgRenderer>

#include <benchmark/benchmark.h>

namespace qm {
namespace {

// One iteration paints this many pictures, so a reported time is for the whole set and not for one
// picture.
constexpr int PICTURES = 200;
constexpr int SIDE = 600;

/// Spread evenly over the library.
std::vector<QByteArray> libraryPictures() {
    const ZipReader archive = *ZipReader::open(Resources::read("library/pictures.zip"));
    const QStringList names = archive.names();
    std::vector<QByteArray> pictures(PICTURES);
    // Multiplying before dividing spreads the picks over the full list: with 1,000 names they are
    // 0, 5, 10 and so on up to 995. With fewer than 200 names some are picked twice.
    for (int i = 0; i < PICTURES; ++i)
        pictures[i] = *archive.read(names[i * names.size() / PICTURES]);
    return pictures;
}

/// The whole viewport of the document, as Qt SVG paints it.
QImage paintWithEngine(const QByteArray& text, ManualClock& clock) {
    const auto viewer = std::make_shared<SVGViewer>();
    viewer->setXml(*XmlElement::parseBytes(text));
    // The viewer finishes its work over ticks, and the manual clock has to be moved by hand for
    // them to come.
    while (viewer->isRendering())
        clock.frames();
    const SVGSVGNode& root = *viewer->svgRoot();
    QImage image = *Images::create(SIDE, SIDE);
    // Each axis has its own factor, so a root of 300 by 150 is stretched by 2 and 4 to fill the
    // square. Qt SVG also fills the painter's viewport by default, which keeps the two benchmarks
    // comparable.
    rasterise(*viewer, image, QTransform::fromScale(SIDE / root.getWidth(), SIDE / root.getHeight()));
    return image;
}

void engine(benchmark::State& state) {
    Harness harness;
    const std::vector<QByteArray> pictures = libraryPictures();
    for ([[maybe_unused]] auto iteration : state) {
        for (const QByteArray& text : pictures)
            benchmark::DoNotOptimize(paintWithEngine(text, harness.clock));
    }
}

void qtSvg(benchmark::State& state) {
    const std::vector<QByteArray> pictures = libraryPictures();
    for ([[maybe_unused]] auto iteration : state) {
        for (const QByteArray& text : pictures) {
            QImage image = *Images::create(SIDE, SIDE);
            QPainter painter(&image);
            QSvgRenderer(text).render(&painter);
        }
    }
}

/// Shapes in small groups, with a shared gradient and a shared symbol, so that the registries are measured
/// too.
void elements(benchmark::State& state) {
    // The group itself, the circle, the line and the use. An argument of 1,024 therefore gives 256
    // groups.
    constexpr int ELEMENTS_PER_GROUP = 4;
    Harness harness;
    QString text = "<svg xmlns:xlink='http://www.w3.org/1999/xlink' width='600' height='600'><defs>"
                   "<linearGradient id='g'><stop/><stop offset='1' stop-color='red'/></linearGradient>"
                   "<path id='p' d='M0 0c2 0 4 2 4 4z'/></defs>";
    // Groups go 7 to the right each time and wrap into rows 3 apart: number 86 is at 602, which
    // becomes x 2 and y 3. The number in the id keeps it distinct from the other groups and from
    // the gradient `g`.
    for (int i = 0; i < state.range() / ELEMENTS_PER_GROUP; ++i) {
        text += QString("<g id='g%1' transform='translate(%2 %3)'><circle r='2' fill='url(#g)'/>"
                        "<line x2='4' stroke='blue'/><use xlink:href='#p'/></g>")
                    .arg(i)
                    .arg(i * 7 % SIDE)
                    .arg(i * 7 / SIDE * 3 % SIDE);
    }
    const QByteArray document = (text + "</svg>").toUtf8();
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(paintWithEngine(document, harness.clock));
    state.SetComplexityN(state.range());
}

BENCHMARK(engine)->Name("Picture/Engine")->Unit(benchmark::kMillisecond);
BENCHMARK(qtSvg)->Name("Picture/QtSvg")->Unit(benchmark::kMillisecond);
// Runs with 1,024, 4,096, 16,384 and 65,536 elements, and fits a growth curve to the times.
BENCHMARK(elements)
    ->Name("Picture/Elements")
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qm
