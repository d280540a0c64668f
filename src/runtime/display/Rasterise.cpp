/*
 * Paints an object's content into an image with a renderer of its own, within a limit of processor
 * time.
 */
#include "runtime/display/Rasterise.h"

#include "runtime/display/paint/Renderer.h"

namespace qm {

void rasterise(const DisplayObject& object, QImage& target, const QTransform& transform, double limitMs) {
    if (target.isNull())
        return;
    // RGB32 is kept; anything else becomes premultiplied ARGB32.
    if (target.format() != QImage::Format_RGB32)
        target.convertTo(QImage::Format_ARGB32_Premultiplied);
    // Must outlive the renderer, which holds its address.
    const WorkLimit limit(limitMs);
    Renderer(target, target.rect(), transform, {.best = true, .limit = &limit}).drawContent(object);
}

} // namespace qm
