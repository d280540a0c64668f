#pragma once

#include <QImage>
#include <QTransform>

namespace qm {

class DisplayObject;

/// Paints an object's content over `target` (see `Images::create`), smoothed and at the best quality.
/// `transform` maps the object's own coordinates to pixels. The object's own placement, alpha,
/// visibility, blend mode and colour transform play no part; its filters, mask and clip do. It need
/// not be on the display. Pictures come from files, and a small file can ask for hours of painting: after
/// `limitMs` of processor time the rest is left out.
void rasterise(const DisplayObject& object, QImage& target, const QTransform& transform = {},
               double limitMs = 3000);

} // namespace qm
