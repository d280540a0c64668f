#include "runtime/formats/Images.h"

#include <QBuffer>
#include <QImageReader>

namespace qm::Images {
namespace {

std::optional<Error> checkSize(double width, double height, qint64 maxPixels = MAX_PIXELS) {
    if (width >= 1 && height >= 1 && width <= MAX_SIDE && height <= MAX_SIDE &&
        width * height <= std::min(maxPixels, MAX_PIXELS))
        return std::nullopt;
    return Error{QString("a bitmap cannot be %1 by %2 pixels").arg(width).arg(height)};
}

} // namespace

Result<QImage> create(double width, double height, QRgb argb) {
    if (const auto error = checkSize(std::trunc(width), std::trunc(height)))
        return *error;
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return Error{"not enough memory for a bitmap"};
    image.fill(qPremultiply(argb));
    return image;
}

Result<QImage> decode(const QByteArray& bytes, qint64 maxPixels) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // Other installed decoders, the one for SVG among them, never see outside input.
    for (const auto& [signature, format] :
         {std::pair{"\x89PNG", "png"}, {"\xFF\xD8", "jpeg"}, {"GIF8", "gif"}, {"BM", "bmp"}}) {
        if (!bytes.startsWith(signature))
            continue;
        QImageReader reader(&buffer, format);
        reader.setAutoDetectImageFormat(false);
        if (const auto error = checkSize(reader.size().width(), reader.size().height(), maxPixels))
            return *error;
        QImage image = reader.read();
        if (image.isNull())
            return Error{reader.errorString()};
        return std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return Error{"not a known image format"};
}

QByteArray encodePng(const QImage& image) {
    QBuffer buffer;
    image.save(&buffer, "png");
    return buffer.data();
}

} // namespace qm::Images
