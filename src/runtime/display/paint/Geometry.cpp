#include "runtime/display/paint/Geometry.h"

namespace qm::Geometry {
namespace {

constexpr double MAX_COORDINATE = 1e9;

int toPixel(double value) {
    constexpr double LIMIT = 1 << 28;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -LIMIT, LIMIT));
}

QRect between(double left, double top, double right, double bottom) {
    return {QPoint(toPixel(left), toPixel(top)), QPoint(toPixel(right) - 1, toPixel(bottom) - 1)};
}

} // namespace

bool usable(QPointF point) {
    return std::abs(point.x()) < MAX_COORDINATE && std::abs(point.y()) < MAX_COORDINATE;
}

bool usable(const QTransform& transform) {
    return usable(QPointF(transform.m11(), transform.m12())) &&
           usable(QPointF(transform.m21(), transform.m22())) &&
           usable(QPointF(transform.dx(), transform.dy())) && transform.isInvertible();
}

void include(Extent& extent, const QRectF& rect) {
    if (!extent) {
        extent = rect;
        return;
    }
    extent->setCoords(std::min(extent->left(), rect.left()), std::min(extent->top(), rect.top()),
                      std::max(extent->right(), rect.right()), std::max(extent->bottom(), rect.bottom()));
}

void include(Extent& extent, const Extent& other, const QTransform& transform) {
    if (!other)
        return;
    const QRectF mapped = transform.mapRect(*other);
    if (std::isfinite(mapped.right()) && std::isfinite(mapped.bottom()))
        include(extent, mapped);
}

Extent intersection(const Extent& extent, const QRectF& rect) {
    if (!extent)
        return {};
    const QPointF from(std::max(extent->left(), rect.left()), std::max(extent->top(), rect.top()));
    const QPointF to(std::min(extent->right(), rect.right()), std::min(extent->bottom(), rect.bottom()));
    return from.x() <= to.x() && from.y() <= to.y() ? Extent(QRectF(from, to)) : std::nullopt;
}

QRectF grown(const QRectF& rect, double x, double y) {
    return rect.adjusted(-x, -y, x, y);
}

QRect touchedPixels(const QRectF& rect) {
    return between(std::floor(rect.left()), std::floor(rect.top()), std::ceil(rect.right()),
                   std::ceil(rect.bottom()));
}

QRect nearestPixels(const QRectF& rect) {
    return between(std::floor(rect.left() + 0.5), std::floor(rect.top() + 0.5),
                   std::floor(rect.right() + 0.5), std::floor(rect.bottom() + 0.5));
}

QSizeF scaleOf(const QTransform& transform) {
    return {std::hypot(transform.m11(), transform.m12()), std::hypot(transform.m21(), transform.m22())};
}

bool isAxisAligned(const QTransform& transform) {
    return transform.type() <= QTransform::TxScale;
}

} // namespace qm::Geometry
