/*
 * Paints SVG drawings, mostly from rasters kept at the sizes last used. `Artwork` works out the
 * size in device pixels and chooses between a raster and vectors, while `Drawing` holds the parsed
 * SVG, its bounds and the rasters. Views made from the same SVG bytes and element id share one
 * `Drawing`, and so its rasters too.
 */
#include "runtime/display/Artwork.h"

#include "runtime/Resources.h"
#include "runtime/display/paint/Renderer.h"

#include <QSvgRenderer>

#include <deque>

namespace qm {
namespace {

/// A drawing keeps rasters up to this many pixels in all; at a larger size it is painted as vectors.
constexpr qint64 MAX_RASTER_PIXELS = 10'000'000;
constexpr size_t MAX_RASTERS = 6;

qint64 pixelCount(QSize size) {
    // Widened before the multiplication, so that a huge size does not overflow `int`.
    return qint64(size.width()) * size.height();
}

} // namespace

class Artwork::Drawing {
public:
    Drawing(const QByteArray& svg, QString elementId) : _svg(svg), _elementId(std::move(elementId)) {
        if (!_svg.isValid() || (!_elementId.isEmpty() && !_svg.elementExists(_elementId)))
            throw std::invalid_argument("no such artwork: " + _elementId.toStdString());
        _bounds = _elementId.isEmpty() ? _svg.viewBoxF() : _svg.boundsOnElement(_elementId);
    }

    /// The drawing that other views show already, or a new one.
    static std::shared_ptr<Drawing> shared(const QByteArray& svg, const QString& elementId) {
        // The pointers are weak, so the map does not keep a drawing alive once its last view is
        // gone.
        static std::map<std::pair<QByteArray, QString>, std::weak_ptr<Drawing>> drawings;
        if (auto drawing = drawings[{svg, elementId}].lock())
            return drawing;
        // The lookup above leaves an empty entry for a new key. This sweep removes it along with
        // those of dead drawings, so nothing stays behind if the constructor throws.
        std::erase_if(drawings, [](const auto& entry) { return entry.second.expired(); });
        auto drawing = std::make_shared<Drawing>(svg, elementId);
        drawings[{svg, elementId}] = drawing;
        return drawing;
    }

    const QRectF& bounds() const { return _bounds; }

    void paint(QPainter& painter, const QRectF& rect) {
        if (_elementId.isEmpty())
            _svg.render(&painter, rect);
        else
            _svg.render(&painter, _elementId, rect);
    }

    // The reference points into the kept rasters and holds until a later call drops that one.
    const QImage& raster(QSize size) {
        const auto found = std::ranges::find(_rasters, size, &QImage::size);
        if (found != _rasters.end())
            return *found;

        // The new raster counts first, then the kept ones from newest to oldest. The first to pass
        // the budget goes with all older ones: for a new raster of 4 million pixels and kept ones
        // of 3, 4 and 1 million, the sums are 7 and 11, so the last two go.
        qint64 pixels = pixelCount(size);
        const auto beyondBudget = [&](const QImage& kept) {
            return (pixels += pixelCount(kept.size())) > MAX_RASTER_PIXELS;
        };
        _rasters.erase(std::ranges::find_if(_rasters, beyondBudget), _rasters.end());
        _rasters.resize(std::min(_rasters.size(), MAX_RASTERS - 1));

        QImage& image = _rasters.emplace_front(size, QImage::Format_ARGB32_Premultiplied);
        // A new `QImage` has undefined pixels, and the drawing may not cover them all.
        image.fill(0);
        QPainter painter(&image);
        paint(painter, image.rect());
        return image;
    }

private:
    QSvgRenderer _svg;
    QString _elementId;
    QRectF _bounds;
    /// The newest first.
    std::deque<QImage> _rasters;
};

Artwork::Artwork(const QString& resource, const QString& elementId)
    : Artwork(Drawing::shared(Resources::read(resource), elementId)) {}

Artwork::Artwork(std::shared_ptr<Drawing> drawing) : _drawing(std::move(drawing)) {}

std::shared_ptr<Artwork> Artwork::fromSvg(const QByteArray& svg) {
    return std::make_shared<Artwork>(Drawing::shared(svg, {}));
}

std::optional<QRectF> Artwork::measure() const {
    return _drawing->bounds();
}

void Artwork::paint(Renderer& renderer) const {
    const QTransform& transform = renderer.transform();
    const QRectF& bounds = _drawing->bounds();
    const QSizeF scale = Geometry::scaleOf(transform);
    // Measured from the origin, not from where the drawing lands, so that moving it does not call
    // for another raster.
    const QSize size =
        Geometry::nearestPixels({0, 0, bounds.width() * scale.width(), bounds.height() * scale.height()})
            .size();
    if (size.isEmpty())
        return;

    if (pixelCount(size) > MAX_RASTER_PIXELS) {
        // A raster of this size would use up the whole budget by itself.
        _drawing->paint(renderer.painter(), bounds);
    } else if (Geometry::isAxisAligned(transform) && transform.m11() > 0 && transform.m22() > 0) {
        // The raster already has its final size, so it is placed at a whole pixel. The sign tests
        // leave mirror images, and quarter turns, where both factors are 0, to the painter's
        // transform below.
        renderer.drawPixels(Geometry::nearestPixels(transform.mapRect(bounds)).topLeft(),
                            _drawing->raster(size));
    } else {
        renderer.painter().drawImage(bounds, _drawing->raster(size));
    }
}

} // namespace qm
