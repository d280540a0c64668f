#pragma once

#include <QRectF>
#include <QTransform>

#include <optional>

/// Rectangles and matrices as the display tree needs them: lines have an extent though they have no
/// area, and no number, however wild, overflows a pixel position.
namespace qm::Geometry {

using Extent = std::optional<QRectF>;

/// Whether a coordinate is finite and small enough to paint with.
bool usable(QPointF point);
/// Whether a matrix is finite and flattens nothing.
bool usable(const QTransform& transform);

void include(Extent& extent, const QRectF& rect);
/// Adds `other`, as `transform` maps it, unless there is none or the result is not finite.
void include(Extent& extent, const Extent& other, const QTransform& transform);
Extent intersection(const Extent& extent, const QRectF& rect);
QRectF grown(const QRectF& rect, double x, double y);

/// The pixels that `rect` touches.
QRect touchedPixels(const QRectF& rect);
/// `rect` with each edge moved to the nearest pixel boundary.
QRect nearestPixels(const QRectF& rect);

/// How much a matrix stretches each axis.
QSizeF scaleOf(const QTransform& transform);
bool isAxisAligned(const QTransform& transform);

} // namespace qm::Geometry
