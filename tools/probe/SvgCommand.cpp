#include "probe/Probe.h"
#include "runtime/display/Rasterise.h"
#include "runtime/formats/Images.h"
#include "svg/SVGViewer.h"
#include "svg/core/ImageLoader.h"

#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>

namespace qm::probe {
namespace {

XmlElement readDocument(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw BadInput(path + ": " + file.errorString());
    if (file.size() > SVGViewer::MAX_DOCUMENT_BYTES)
        throw BadInput(path + ": the file is too large");
    const auto document = XmlElement::parseBytes(file.readAll());
    if (!document)
        throw BadInput(path + ": " + document.error());
    return *document;
}

SVGViewer::Options viewerOptions(const Arguments& arguments) {
    const auto colour = arguments.option("--outline");
    if (!colour)
        return {};
    if (!colour->contains(QRegularExpression("^[0-9A-Fa-f]{6}$")))
        throw BadInput("--outline takes a colour as RRGGBB");
    return {.outlined = true, .nonWhiteColour = colour->toInt(nullptr, 16)};
}

/// Renders until the document has completed and come to rest.
void render(SVGViewer& viewer, const XmlElement& document, ManualClock& clock) {
    bool complete = false;
    const Subscription onComplete = viewer.on(SVGViewer::COMPLETE, [&] { complete = true; });
    viewer.setXml(document);
    const auto needsTicksOrIsComplete = [&] { return viewer.isRendering() || complete; };
    while (viewer.isRendering() || !complete) {
        // Linked pictures arrive in real time, and time out in the clock's.
        if (needsTicksOrIsComplete() || clock.pumpUntil(needsTicksOrIsComplete, ImageLoader::TIMEOUT_MS))
            clock.frames();
        else
            clock.advance(ImageLoader::TIMEOUT_MS);
    }
}

QImage paint(const SVGViewer& viewer, int longerSide) {
    const QRectF bounds = viewer.bounds();
    const double scale = longerSide / std::max(bounds.width(), bounds.height());
    const bool hasExtent = std::isnormal(scale);
    const auto pixels = [&](double side) {
        return hasExtent ? std::max(1.0, std::round(side * scale)) : longerSide;
    };
    auto image = Images::create(pixels(bounds.width()), pixels(bounds.height()));
    if (!image)
        throw BadInput(image.error());
    if (hasExtent)
        rasterise(viewer, *image, QTransform(scale, 0, 0, scale, -bounds.x() * scale, -bounds.y() * scale));
    return *image;
}

void run(const Arguments& arguments, Harness& harness) {
    const int size = arguments.count("--size", 600);
    const auto viewer = std::make_shared<SVGViewer>(viewerOptions(arguments));
    render(*viewer, readDocument(arguments.operands[0]), harness.clock);
    viewer->kill();

    const QByteArray png = Images::encodePng(paint(*viewer, size));
    QFile output(arguments.operands[1]);
    if (!output.open(QIODevice::WriteOnly) || output.write(png) != png.size() || !output.flush())
        throw BadInput(output.fileName() + ": " + output.errorString());

    qint64 commands = 0;
    for (const StrokeRecord& record : viewer->allCommands)
        commands += std::ssize(record.path.commands);
    const QRectF bounds = viewer->bounds();
    print({{"records", qint64(viewer->allCommands.size())},
           {"commands", commands},
           {"bounds", QJsonArray{bounds.x(), bounds.y(), bounds.width(), bounds.height()}}});
}

const Command command("svg IN.svg OUT.png [--size N] [--outline RRGGBB]", run);

} // namespace
} // namespace qm::probe
