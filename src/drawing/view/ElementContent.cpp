/*
 * Gives content classes their way back to the owning view: its record, its container and the calls
 * that tell it how preparing or drawing ended. It also fits objects into square thumbnails.
 */
#include "drawing/view/ElementContent.h"

#include "drawing/DrawImage.h"
#include "runtime/display/Rasterise.h"

namespace qm {

ElementProperties& ElementContent::record() const {
    return *_view.properties();
}

Sprite& ElementContent::container() const {
    return *_view._container;
}

void ElementContent::reportPrepared(Preparation how) const {
    _view.becomePrepared(how);
}

void ElementContent::reportInvalid() const {
    _view.becomeInvalid();
}

void ElementContent::reportDrawn() const {
    _view.dispatch(DrawImage::END_MANUAL_DRAW);
    _view.dispatch(DrawImage::FINISHED_DRAWING);
}

void ElementContent::drawCentred(const DisplayObject& object, QImage& target, int size) {
    const QRectF extent = object.bounds();
    // An empty extent has no usable scale or centre.
    if (extent.isEmpty())
        return;
    // The longer side decides: 200 by 50 in a square of 100 is scaled by 0.5 to 100 by 25, and the
    // shift then centres it.
    const double scale = size / std::max(extent.width(), extent.height());
    const QPointF shift = QPointF(size, size) / 2 - extent.center() * scale;
    rasterise(object, target, {scale, 0, 0, scale, shift.x(), shift.y()});
}

} // namespace qm
