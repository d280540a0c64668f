/*
 * Draws one display object with its clip, mask, filters, colour transform, blend mode and opacity.
 * `draw` first turns what it can into a plain pixel clip, and then paints straight to the target
 * if nothing else needs a layer. Otherwise paintLayer renders the object into an image of its own,
 * filters and recolours it, and `draw` cuts it to shape and blends it in. With caching on,
 * keptLayer holds on to such an image in the object's cache and reuses it while the object merely
 * moves.
 */
#include "runtime/display/paint/Compositor.h"

#include "runtime/display/paint/Pixels.h"
#include "runtime/formats/Images.h"

namespace qm {
namespace {

/// How many pixels one blur spreads at most. It bounds the size of layers.
constexpr int MAX_BLUR_REACH = 384;
/// A larger object keeps only the part that shows.
constexpr qint64 MAX_KEPT_PIXELS = 6'000'000;

// Makes the area's top left the origin of a layer: with an area at 40, 30, the pixel 45, 32 lands
// on 5, 2.
QTransform into(const QRect& area, const QTransform& transform) {
    return transform * QTransform::fromTranslate(-area.x(), -area.y());
}

bool differOnlyInPlace(const QTransform& a, const QTransform& b) {
    return a.m11() == b.m11() && a.m12() == b.m12() && a.m21() == b.m21() && a.m22() == b.m22();
}

void clearOutside(QImage& image, const QPolygonF& polygon) {
    // The path's odd-even fill leaves the polygon as a hole in the rectangle, so what gets erased
    // is the part around it, with smooth edges.
    QPainterPath outside;
    outside.addRect(image.rect());
    outside.addPolygon(polygon);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(outside, Qt::black);
}

} // namespace

// Drawing for coverage leaves out filters, colour and blending. The colour transform and blend
// mode also need `asChild`; filters do not.
Compositor::Compositor(Renderer& renderer, const DisplayObject& object, bool asChild)
    : _renderer(renderer), _state(renderer._state), _object(object),
      _filtered(!renderer.options().coverage && !object.filters().empty()),
      _recoloured(!renderer.options().coverage && asChild && object.colourTransform() != ColourTransform{}),
      _blendMode(!renderer.options().coverage && asChild ? object.blendMode() : BlendMode::Normal) {}

void Compositor::draw() {
    const bool slantedClip = _object.clipRect() && !clipTo(*_object.clipRect(), _state.transform);
    const DisplayObject* mask = _object.mask().get();
    QTransform maskTransform;
    if (mask) {
        maskTransform = _object.maskTransform() * _state.transform;
        // A mask that paints nothing lets nothing through, so the object is not drawn at all.
        if (!mask->paintedExtent() || !Geometry::usable(maskTransform))
            return;
        // A rectangular mask that stays upright is applied as a clip, which spares the layer and
        // the coverage.
        const auto rectangle = MaskCoverage::asRectangle(*mask);
        if (rectangle && clipTo(*rectangle, maskTransform))
            mask = nullptr;
    }

    const QRect area = _renderer.pixelsOf(_object.paintedExtent());
    if (area.isEmpty())
        return;
    const bool kept = _renderer.options().caching && (changesPixels() || _object.cacheAsBitmap());
    // Where two parts at an opacity of 0.5 overlap they would add up to 0.75, so they are painted
    // into one layer that is faded once.
    const bool fadesAsGroup = _state.opacity < 1 && _object.overlapsItself();
    if (!kept && !changesPixels() && !mask && !slantedClip && !fadesAsGroup) {
        _object.paint(_renderer);
        return;
    }

    Layer layer = kept ? keptLayer(area) : paintLayer(area);
    if (layer.image.isNull())
        return;
    // The slanted clip and the coverage are laid out over `area`, so the layer is first cut or
    // padded to just those pixels.
    if ((mask || slantedClip) && layer.area != area)
        layer = {layer.image.copy(area.translated(-layer.area.topLeft())), area};
    if (slantedClip)
        clearOutside(layer.image, into(area, _state.transform).map(QPolygonF(*_object.clipRect())));
    if (mask) {
        Pixels::keepCovered(layer.image, cache().coverage.update(*mask, into(area, maskTransform),
                                                                 area.size(), _renderer.options()));
    }
    const QRect shown = area & layer.area;
    Pixels::blend(_renderer._target, shown.topLeft(), layer.image, shown.translated(-layer.area.topLeft()),
                  _blendMode, _state.opacity);
}

bool Compositor::clipTo(const QRectF& rect, const QTransform& transform) {
    if (!Geometry::isAxisAligned(transform))
        return false;
    const QRect pixels = Geometry::nearestPixels(transform.mapRect(rect));
    _state.clip = pixels.isEmpty() ? QRect() : _state.clip & pixels;
    return true;
}

bool Compositor::changesPixels() const {
    return _filtered || _recoloured || _blendMode != BlendMode::Normal;
}

QSize Compositor::blurRadius(const BlurFilter& blur) const {
    const QSizeF scale = Geometry::scaleOf(_state.transform);
    const auto radius = [&](double width) {
        // The cap is shared among the passes: at quality 3 one pass spreads at most 128 pixels. A
        // blur 20 wide at a scale of 2 has a radius of 20.
        return static_cast<int>(std::min(width / 2, double(MAX_BLUR_REACH) / std::max(1, blur.quality)));
    };
    return {radius(blur.blurX * scale.width()), radius(blur.blurY * scale.height())};
}

Compositor::Layer Compositor::paintLayer(const QRect& needed) const {
    // A blur draws on pixels beyond those that show.
    QRect area = needed;
    for (const Filter& filter : _object.filters()) {
        if (const auto* blur = std::get_if<BlurFilter>(&filter); blur && _filtered) {
            // A radius of 20 at quality 3 adds 60 pixels on either side.
            const QSize reach = blurRadius(*blur) * blur->quality;
            area.adjust(-reach.width(), -reach.height(), reach.width(), reach.height());
        }
    }
    if (!_object.clipRect())
        area &= needed | Geometry::touchedPixels(_state.transform.mapRect(*_object.paintedExtent()));

    RenderOptions options = _renderer.options();
    // Layers nested inside get what is left of the pixel budget. Once it is overspent, the empty
    // result makes `draw` skip the object.
    options.layerPixels -= qint64(area.width()) * area.height();
    if (options.layerPixels < 0)
        return {};
    Layer layer{Images::create(area.width(), area.height()).valueOr({}), area};
    if (layer.image.isNull())
        return layer;
    {
        Renderer inner(layer.image, layer.image.rect(), into(area, _state.transform), options);
        _object.paint(inner);
    }
    // Filters run in their listed order, each on the result of the one before, and the colour
    // transform comes after them. Blur passes stop early when time runs out.
    for (const Filter& filter : _filtered ? _object.filters() : std::vector<Filter>()) {
        if (const auto* blur = std::get_if<BlurFilter>(&filter)) {
            for (int pass = 0; pass < blur->quality && !options.outOfTime(); ++pass)
                Pixels::blur(layer.image, blurRadius(*blur));
        } else {
            Pixels::recolour(layer.image, std::get<ColourMatrixFilter>(filter));
        }
    }
    if (_recoloured)
        Pixels::recolour(layer.image, _object.colourTransform());
    return layer;
}

Compositor::Layer Compositor::keptLayer(const QRect& needed) const {
    RenderCache& kept = cache();
    const QTransform& transform = _state.transform;
    QRect wanted = needed;
    if (kept.revision == _object.revision() && differOnlyInPlace(kept.transform, transform)) {
        // Kept pixels move by whole pixels, so the outermost ring may fall short; it is blank.
        const QPointF shift(transform.dx() - kept.transform.dx(), transform.dy() - kept.transform.dy());
        const QRect area = Geometry::nearestPixels(QRectF(kept.area).translated(shift));
        const QRect whole = Geometry::touchedPixels(transform.mapRect(*_object.paintedExtent()));
        // `needed` may reach past what the object paints, and those blank pixels need not be kept.
        if (area.contains(needed & whole))
            return {kept.image, area};
        // It is sliding into view, and more of it will be wanted.
        if (qint64(whole.width()) * whole.height() <= MAX_KEPT_PIXELS)
            wanted = whole.adjusted(-2, -2, 2, 2);
    }
    // After a change of content, scale or slant only the needed part is painted; the larger area
    // is for objects that have moved.
    Layer layer = paintLayer(wanted);
    kept.image = layer.image;
    kept.area = layer.area;
    kept.transform = transform;
    kept.revision = _object.revision();
    return layer;
}

RenderCache& Compositor::cache() const {
    // Without caching, results go to this compositor's own scratch and the object's cache stays as
    // it was.
    if (!_renderer.options().caching)
        return _scratch;
    if (!_object._cache)
        _object._cache = std::make_unique<RenderCache>();
    return *_object._cache;
}

} // namespace qm
