/*
 * Plays a folio on an offscreen canvas, writes its frames as numbered PNG files and prints one
 * JSON line with the number of frames and the start time of each drawn element. The input is first
 * reduced to an XML root, which the canvas loads while the harness's clock runs. From then on a
 * loop ticks the canvas by hand until its finish message sets a flag. Input that cannot be used
 * leaves as BadInput.
 */
#include "common/DrawGlobals.h"
#include "drawing/DrawCanvas.h"
#include "probe/Probe.h"
#include "runtime/Turn.h"
#include "runtime/formats/Images.h"
#include "runtime/formats/Zip.h"

#include <QJsonArray>

namespace qm::probe {
namespace {

constexpr QSizeF VIDEO_SIZE{750, 422};
constexpr double LONGEST_FOLIO_SECONDS = 24 * 60 * 60;

template <class Value>
Value orBadInput(Result<Value> result, const QString& path) {
    if (!result)
        throw BadInput(path + ": " + result.error());
    return *std::move(result);
}

XmlElement readFolio(const QString& path) {
    QByteArray bytes = File(path).read();
    // Zip archives begin with these two letters; other input goes to the XML parser as it is. An
    // archive without an entry named "drawing" is read by its first entry.
    if (bytes.startsWith("PK")) {
        const ZipReader zip = orBadInput(ZipReader::open(bytes), path);
        bytes = orBadInput(zip.read(zip.contains("drawing") ? "drawing" : zip.names().value(0)), path);
    }
    XmlElement root = orBadInput(XmlElement::parseBytes(bytes), path);
    if (root.name() != u"drawing")
        throw BadInput(path + ": not a folio");
    return root;
}

void playFolio(const Arguments& arguments, Harness& harness) {
    const int every = arguments.count("--every", 1);
    const XmlElement folio = readFolio(arguments.operands[0]);
    const File folder(arguments.operands[1]);
    folder.createFolder();

    harness.stage->resize(VIDEO_SIZE);
    const auto canvas = harness.stage->add<DrawCanvas>();
    canvas->setWidth(VIDEO_SIZE.width());
    canvas->setHeight(VIDEO_SIZE.height());
    canvas->createFromXML(folio);
    if (!harness.clock.runUntil([&] { return !canvas->xmlToLoad(); }))
        throw BadInput("the folio does not finish loading");
    if (canvas->totalTimeInSeconds() > LONGEST_FOLIO_SECONDS)
        throw BadInput("the folio plays for more than a day");

    // A folio without elements counts as finished from the start, so the loop is skipped and the
    // result is 0 frames with no starts.
    bool finished = canvas->elementCount() == 0;
    const Subscription onFinished = canvas->on(DrawCanvas::FINISHED_RUN, [&] { finished = true; });
    canvas->run({.slowMode = true});

    int frame = 0;
    QJsonArray starts;
    // The run reports its end through the subscription above.
    while (!finished) {
        Turn::run([&] { canvas->tick(); });
        // Elements are taken in index order, up to the first that is still hidden. Several that
        // appear in one tick get the same time: at 25 frames a second, frame 50 would give 2000
        // ms.
        while (starts.size() < canvas->elementCount() &&
               !canvas->getDrawImageAtIndex(static_cast<int>(starts.size()))->hidden())
            starts.append(frame * 1000 / DrawGlobals::renderFrameRate);
        // With --every 3, frames 0, 3 and 6 are written under those numbers, while the printed
        // count still includes the frames between.
        if (frame % every == 0)
            folder.resolve(QString::asprintf("%05d.png", frame))
                .write(Images::encodePng(harness.stage->snapshot()));
        ++frame;
    }
    print({{"frames", frame}, {"starts", starts}});
}

const Command command("folio IN DIR [--every N]", playFolio);

} // namespace
} // namespace qm::probe
