/*
 * Finds library pictures by tag and reads their documents from a zip archive. The constructor
 * fills one library that the whole program shares, so it must run before the lookups, and running
 * it again replaces index, archive and cache. If the index or archive cannot be read, that is
 * reported and its part stays empty.
 */
#include "control/QMImageLibrary.h"

#include "common/ui/utilities/SupportLog.h"
#include "runtime/Resources.h"
#include "runtime/formats/Zip.h"

#include <QHash>

namespace qm {

namespace {

struct Library {
    QHash<QString, std::vector<XmlElement>> itemsByTag;
    std::optional<ZipReader> archive;
    QHash<QString, SVGImagePtr> cache;
};

Library library;

void reportUnreadable(const QString& what, const QString& reason) {
    SupportLog::report("control::QMImageLibrary", what + ": " + reason, LogLevel::InvalidContent);
}

void indexTags(const XmlElement& index) {
    for (const XmlElement& item : index.children("item")) {
        for (const QString& tag : item.child("tags").text().split(',')) {
            std::vector<XmlElement>& items = library.itemsByTag[tag];
            // Catches a tag repeated within one item: "cat,dog,cat" lists it once under "cat".
            // Comparing with the last entry is enough, as items are indexed one after another.
            if (items.empty() || items.back() != item)
                items.push_back(item);
        }
    }
}

// Gives an empty "data" element when there is no picture to read. A file that is absent from the
// archive is not reported; one that fails to unpack or parse is.
XmlElement readPicture(const QString& filename) {
    if (library.archive && library.archive->contains(filename)) {
        const Result<QByteArray> bytes = library.archive->read(filename);
        const Result<XmlElement> document =
            bytes ? XmlElement::parse(QString::fromUtf8(*bytes)) : Error{bytes.error()};
        if (document)
            return *document;
        reportUnreadable(filename, document.error());
    }
    return XmlElement("data");
}

} // namespace

QMImageLibrary::QMImageLibrary()
    : QMImageLibrary(Resources::read("library/index.xml"), Resources::read("library/pictures.zip")) {}

QMImageLibrary::QMImageLibrary(const QByteArray& index, const QByteArray& archive) {
    library = {};
    if (const Result<XmlElement> document = XmlElement::parseBytes(index))
        indexTags(*document);
    else
        reportUnreadable("index", document.error());

    if (const Result<ZipReader> reader = ZipReader::open(archive))
        library.archive = *reader;
    else
        reportUnreadable("archive", reader.error());
}

std::vector<XmlElement> QMImageLibrary::getImagesForKeyword(const QString& keyword) {
    // An unknown tag yields an empty list and is not added to the index.
    return library.itemsByTag.value(keyword);
}

QString QMImageLibrary::filenameOf(const XmlElement& item) {
    return item.child("enclosure").attribute("url");
}

SVGImagePtr QMImageLibrary::getCacheImage(const QString& filename) {
    return library.cache.value(filename);
}

SVGImagePtr QMImageLibrary::getSVGImageData(const QString& filename) {
    // Creates a null entry for a new filename, filled just below. Later calls return the same
    // record with its document read afresh, so measurements survive and earlier holders see the
    // new document.
    SVGImagePtr& picture = library.cache[filename];
    if (!picture)
        picture = std::make_shared<SVGImageData>(SVGImageData{.filename = filename});
    picture->svgXML = readPicture(filename);
    return picture;
}

} // namespace qm
