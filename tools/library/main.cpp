// qm-pack-library NODE_MODULES LISTS OUT: packs the picture library into OUT/index.xml and OUT/pictures.zip.
// The same input always gives the same bytes.

#include "library/ArtworkSets.h"
#include "library/TextFiles.h"
#include "library/pictures/PackedPicture.h"
#include "library/tags/TagIndex.h"
#include "runtime/formats/Zip.h"

#include <QDir>

#include <atomic>
#include <cstdio>
#include <future>
#include <thread>

namespace qm::library {

namespace {

/// Names and tags hold only letters, digits and hyphens, so nothing needs escaping.
QByteArray indexDocument(const std::vector<IndexItem>& items, const std::vector<Artwork>& artwork) {
    QString xml = "<data version=\"1.0\">\n";
    for (const IndexItem& item : items) {
        const Artwork& picture = artwork[item.picture];
        // "red-apple" gets the title "red apple" and the url "red-apple.svg", which is also its
        // entry name in the archive.
        xml += QString("<item><title>%1</title><tags>%2</tags><enclosure url=\"%3\"/></item>\n")
                   .arg(QString(picture.name).replace('-', ' '), item.tags.join(','), picture.fileName());
    }
    return (xml + "</data>\n").toUtf8();
}

// Puts the picture's name before the error, which by itself need not tell which picture failed.
ZipEntry packEntry(const Artwork& picture) {
    try {
        return {picture.fileName(), packPicture(readDrawing(picture.svg, picture.style))};
    } catch (const std::runtime_error& error) {
        fail(picture.name + ": " + error.what());
    }
}

QByteArray archiveOf(const std::vector<IndexItem>& items, const std::vector<Artwork>& artwork) {
    // Sized up front so that the workers fill separate slots without locking, and the entries keep
    // the order of the items however the threads run.
    std::vector<ZipEntry> entries(items.size());
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency may return 0 when it cannot tell. The futures are declared last and so
    // destroyed first, waiting for their threads while the entries and counter still exist.
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::future<void>& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            // Each index goes to just one worker.
            for (std::size_t i = next++; i < items.size(); i = next++)
                entries[i] = packEntry(artwork[items[i].picture]);
        });
    }
    // Waits for the workers and rethrows an exception from one, before the entries are used.
    for (std::future<void>& worker : workers)
        worker.get();

    const Result<QByteArray> archive = writeZip(entries);
    if (!archive)
        fail(archive.error());
    return *archive;
}

void packLibrary(const QString& nodeModules, const QString& lists, const QDir& out) {
    const std::vector<Artwork> artwork = loadArtwork(nodeModules, lists + "/sets");
    const std::vector<IndexItem> items = buildIndex(buildVocabulary(artwork, lists), artwork);
    // The archive is built in full before either file is written, so a picture that fails leaves
    // both outputs as they were.
    writeFile(out.filePath("pictures.zip"), archiveOf(items, artwork));
    writeFile(out.filePath("index.xml"), indexDocument(items, artwork));
}

} // namespace

} // namespace qm::library

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fputs("usage: qm-pack-library NODE_MODULES LISTS OUT\n", stderr);
        return 2;
    }
    try {
        qm::library::packLibrary(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                                 QDir(QString::fromLocal8Bit(argv[3])));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
