#pragma once

#include "runtime/display/Effects.h"

#include <QImage>

/// Work on whole images of premultiplied pixels. The painter's own blend modes go pixel by pixel,
/// which is too slow for a paper texture that covers every frame.
namespace qm::Pixels {

/// Blends the part `from` of `source` into `target`, with its top-left corner at `to`.
void blend(QImage& target, QPoint to, const QImage& source, const QRect& from, BlendMode mode,
           double opacity);

/// Keeps of each pixel as much as `coverage`, of the same size, has alpha there.
void keepCovered(QImage& image, const QImage& coverage);

/// A box blur reaching `radius` pixels to each side.
void blur(QImage& image, QSize radius);

/// Pixels that are fully transparent stay so.
void recolour(QImage& image, const ColourMatrixFilter& filter);
void recolour(QImage& image, const ColourTransform& transform);

} // namespace qm::Pixels
