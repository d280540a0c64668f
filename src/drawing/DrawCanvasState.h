#pragma once

#include <QPointF>

namespace qm {

/// A camera position and zoom, saved so that the canvas can return to them after a render.
struct DrawCanvasState {
    QPointF position;
    double zoom = 0;
};

} // namespace qm
