#pragma once

#include "runtime/formats/Xml.h"

#include <QPointF>
#include <QString>

#include <memory>
#include <optional>

namespace qm {

/// One picture of the built-in library, with what its thumbnail measured; the folio is laid out from that.
struct SVGImageData {
    QString filename;
    /// An empty `data` element when the library has no such picture.
    XmlElement svgXML;
    /// The width and height of the picture's bounds; absent until measured.
    std::optional<QPointF> totalSizePixels;
    /// What fits the picture into its thumbnail.
    double scale = 1;
    /// The top-left corner of the picture's bounds; absent until measured.
    std::optional<QPointF> xyOffset;
};

using SVGImagePtr = std::shared_ptr<SVGImageData>;

} // namespace qm
