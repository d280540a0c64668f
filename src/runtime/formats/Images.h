#pragma once

#include "runtime/Result.h"

#include <QByteArray>
#include <QImage>

/// Making, decoding and encoding pixels. Images are premultiplied ARGB, which paints fastest.
namespace qm::Images {

inline constexpr int MAX_SIDE = 16'384;
inline constexpr qint64 MAX_PIXELS = 64'000'000;

/// An image filled with `argb` (0xAARRGGBB), fractions of the size dropped. A size under one pixel,
/// over the caps or not a number is refused.
Result<QImage> create(double width, double height, QRgb argb = 0);

/// PNG, JPEG, BMP or the first frame of a GIF.
Result<QImage> decode(const QByteArray& bytes, qint64 maxPixels = MAX_PIXELS);

QByteArray encodePng(const QImage& image);

} // namespace qm::Images
