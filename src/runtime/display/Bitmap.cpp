/*
 * Paints an image and, when it is shrunk, works from smaller copies of it. `levelFor` adds
 * half-size copies to `_levels` as they are needed, and `setImage` drops them with the old image.
 * Under the `best` option a shrunk image is instead scaled from the full one at every paint.
 */
#include "runtime/display/Bitmap.h"

#include "runtime/display/paint/Renderer.h"

namespace qm {

Bitmap::Bitmap(const QImage& image, bool smoothing) : _levels{image}, _smoothing(smoothing) {}

void Bitmap::setImage(const QImage& image) {
    _levels = {image};
    contentChanged();
}

void Bitmap::setSmoothing(bool smoothing) {
    if (std::exchange(_smoothing, smoothing) != smoothing)
        contentChanged();
}

std::optional<QRectF> Bitmap::measure() const {
    return image().isNull() ? std::nullopt : std::optional<QRectF>(image().rect());
}

void Bitmap::paint(Renderer& renderer) const {
    const QRectF rect = image().rect();
    const QSizeF scales = Geometry::scaleOf(renderer.transform());
    // The axis that shrinks less decides, so that it does not lose detail to a copy that is too
    // small.
    const double scale = std::max(scales.width(), scales.height());
    if (renderer.options().best && scale < 1) {
        const QSize size =
            Geometry::touchedPixels({0, 0, rect.width() * scales.width(), rect.height() * scales.height()})
                .size();
        renderer.drawImage(rect, image().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), true);
    } else {
        renderer.drawImage(rect, levelFor(scale), _smoothing || renderer.options().best || scale < 1);
    }
}

const QImage& Bitmap::levelFor(double scale) const {
    // Smoothing mixes only neighbouring pixels, so below half size it would skip some, and shimmer.
    size_t level = 0;
    // At scale 0.2 the loop goes through 0.4 to 0.8 and gives the quarter-size copy. The size
    // tests end it for a scale of 0 and for a null image.
    for (; scale < 0.5 && _levels[level].width() > 1 && _levels[level].height() > 1; scale *= 2) {
        if (++level == _levels.size()) {
            const QImage& last = _levels.back();
            // Rounding up keeps each side at one pixel or more: 5 becomes 3, then 2, then 1.
            _levels.push_back(last.scaled((last.width() + 1) / 2, (last.height() + 1) / 2,
                                          Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
    }
    return _levels[level];
}

} // namespace qm
