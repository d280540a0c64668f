#pragma once

#include "runtime/display/paint/RenderCache.h"
#include "runtime/display/paint/Renderer.h"

namespace qm {

/// Paints one object that has effects: straight into the target where a clip rectangle is all that
/// it takes, otherwise into a layer that is then filtered, masked and blended.
class Compositor {
public:
    /// Without `asChild` the object's blend mode and colour transform play no part.
    Compositor(Renderer& renderer, const DisplayObject& object, bool asChild);

    void draw();

private:
    struct Layer {
        QImage image;
        /// Its place in the target.
        QRect area;
    };

    /// Narrows the clip to `rect` if that is upright in the target. False when it is not.
    bool clipTo(const QRectF& rect, const QTransform& transform);
    bool changesPixels() const;
    QSize blurRadius(const BlurFilter& blur) const;
    Layer paintLayer(const QRect& needed) const;
    Layer keptLayer(const QRect& needed) const;
    RenderCache& cache() const;

    Renderer& _renderer;
    Renderer::State& _state;
    const DisplayObject& _object;
    bool _filtered, _recoloured;
    BlendMode _blendMode;
    /// Stands in for the object's own cache when nothing is to be kept.
    mutable RenderCache _scratch;
};

} // namespace qm
