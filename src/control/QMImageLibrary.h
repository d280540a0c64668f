#pragma once

#include "data/SVGImageData.h"

#include <QByteArray>

#include <vector>

namespace qm {

/// The built-in pictures: an index of their tags and a ZIP archive of their SVG documents. Constructing one
/// opens the library for the rest of the run; until then it is empty.
class QMImageLibrary {
public:
    QMImageLibrary();
    /// Opens another library in the same formats. A part that cannot be read is logged and counts as empty.
    QMImageLibrary(const QByteArray& index, const QByteArray& archive);

    /// The `item` elements that have exactly this tag, in index order.
    static std::vector<XmlElement> getImagesForKeyword(const QString& keyword);
    /// The file name of an `item`.
    static QString filenameOf(const XmlElement& item);

    /// Null for a picture that was never looked up.
    static SVGImagePtr getCacheImage(const QString& filename);
    /// The one record for that name, which keeps its measurements, with a freshly read document. Never null.
    static SVGImagePtr getSVGImageData(const QString& filename);
};

} // namespace qm
