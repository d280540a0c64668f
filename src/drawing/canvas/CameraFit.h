#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace qm {

/// Where the camera stands: the position and the scale of the element layer.
struct CameraView {
    QPointF position;
    double scale = 1;
};

/// The geometry of framing boxes of the element layer in a viewport.
namespace CameraFit {

/// The largest 16:9 size inside the visible area.
QSizeF cameraFrame(QSizeF visibleArea);

/// The scale at which the box just fits the viewport; nothing for a box without area.
std::optional<double> getScaleToFit(const QRectF& box, QSizeF viewport);

/// The layer position that centres the box at the given scale. Whole numbers, so that a picture at
/// rest does not fall between pixels.
QPointF getXYToCenterBounds(const QRectF& box, double scale, QSizeF viewport);

/// A view that was stored for a canvas of another size, adapted to the visible area.
CameraView adaptStoredView(CameraView view, QSizeF storedFor, QSizeF visibleArea);

} // namespace CameraFit
} // namespace qm
