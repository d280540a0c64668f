/*
 * Turns boxes and stored views into a position and scale, and applies them to the element layer at
 * once or through a tween. The layer itself holds the current position and scale, so jumps, zooms
 * and tween steps all read and write the same state. A move keeps its destination as a function,
 * which `retarget` asks again for fresh end values.
 */
#include "drawing/canvas/CanvasCamera.h"

#include "drawing/DrawImage.h"
#include "drawing/canvas/ElementLayer.h"

#include <algorithm>
#include <cmath>

namespace qm {
namespace {

constexpr double RUN_MARGIN_DIVISOR = 10;
constexpr double WHEEL_FACTOR = 1.1;

bool isFinite(const CameraView& view) {
    return std::isfinite(view.position.x()) && std::isfinite(view.position.y()) && std::isfinite(view.scale);
}

} // namespace

CanvasCamera::CanvasCamera(ElementLayer& layer, Listeners listeners)
    : _layer(layer), _listeners(std::move(listeners)) {}

QPointF CanvasCamera::position() const {
    return _layer.position();
}

void CanvasCamera::setPosition(QPointF position) {
    _layer.setPosition(position);
}

double CanvasCamera::zoom() const {
    return _layer.scaleX();
}

void CanvasCamera::setZoom(double value) {
    // The layer point under the middle is worked out with the old scale, so this must come before
    // `setRawZoom`. With the middle at 500, position 100 and zoom 1, that point is 400; zooming to
    // 2 puts the layer at 500 - 800 = -300. The position uses the clamped value, or it would not
    // match the scale that is really set.
    const QPointF middle = QRectF({}, _visibleArea).center();
    const QPointF centred = (middle - position()) / zoom();
    setPosition(middle - centred * clampZoom(value));
    setRawZoom(value);
}

void CanvasCamera::setRawZoom(double value) {
    const double scale = clampZoom(value);
    // An unchanged scale ends here, so neither the views nor the listener hear of it.
    if (scale == zoom())
        return;
    _layer.setScale(scale);
    for (const DrawImagePtr& view : _layer.views())
        view->setZoom(scale);
    _listeners.zoomChanged();
}

void CanvasCamera::stepZoom(bool in) {
    const double from = zoom();
    const double to = in ? from * WHEEL_FACTOR : from / WHEEL_FACTOR;
    // From 0.95 a notch in would give 1.045, so it lands on 1. From exactly 1 neither test holds
    // and the next notch moves on freely.
    const bool crossesOne = (from < 1 && to > 1) || (from > 1 && to < 1);
    setZoom(crossesOne ? 1 : to);
}

double CanvasCamera::clampZoom(double value) const {
    // `std::clamp` would let NaN through, so the current scale stands in for it.
    if (std::isnan(value))
        return zoom();
    return std::clamp(value, BOUNDS_LOW, _stepped ? RENDER_HIGH_BOUNDS : EDITING_HIGH_BOUNDS);
}

CameraView CanvasCamera::fit(const QRectF& box, QSizeF viewport) const {
    const double scale = clampZoom(CameraFit::getScaleToFit(box, viewport).value_or(1));
    return {CameraFit::getXYToCenterBounds(box, scale, viewport), scale};
}

CameraView CanvasCamera::viewOf(const DrawImage& element, double marginDivisor, bool inCameraFrame) const {
    const QRectF box = element.trueBounds();
    // The margin comes from the width alone and is used on all four sides: a box 200 wide with
    // divisor 10 grows by 20 each way.
    const double margin = box.width() / marginDivisor;
    return fit(box.adjusted(-margin, -margin, margin, margin),
               inCameraFrame ? CameraFit::cameraFrame(_visibleArea) : _visibleArea);
}

CameraView CanvasCamera::runViewOf(const DrawImage& element) const {
    const ElementProperties& record = *element.properties();
    if (record.cameraPosition) {
        // A record without a canvas size counts as stored for 0 by 0. Dividing by that gives
        // values that are not finite, and the element is then fitted as if it had no stored view.
        const QPointF size = record.cameraCanvasWidHei.value_or(QPointF());
        const CameraView stored = CameraFit::adaptStoredView({*record.cameraPosition, record.cameraScale},
                                                             {size.x(), size.y()}, _visibleArea);
        if (isFinite(stored))
            return stored;
    }
    return viewOf(element, RUN_MARGIN_DIVISOR, true);
}

CameraView CanvasCamera::viewOfAll() const {
    if (_layer.count() == 0)
        return {};
    const QRectF all = _layer.getMaxVisibleBounds();
    return all.isValid() ? fit(all, _visibleArea) : CameraView{position(), zoom()};
}

void CanvasCamera::jumpTo(const CameraView& view) {
    setPosition(view.position);
    setRawZoom(view.scale);
    // Told last, when position and scale are both in place, and even if neither changed.
    _listeners.positionSet();
}

void CanvasCamera::zoomToFitAllInstant() {
    if (const QRectF all = _layer.getMaxVisibleBounds(); all.isValid())
        jumpTo(fit(all, _visibleArea));
}

void CanvasCamera::centerAllInstant(QPointF offset) {
    jumpTo({position() + offset / 2, zoom()});
}

void CanvasCamera::moveTo(Destination destination, double time, double wait,
                          std::function<void()> onArrival) {
    // Stopping clears `_destination`, so it has to come before the new one is stored, and
    // `retarget` calls what is stored.
    stop();
    _destination = std::move(destination);
    retarget();
    _tween.onComplete = std::move(onArrival);
    _tween.start(time, _stepped, wait);
}

void CanvasCamera::stop() {
    _tween.clear(true);
    _destination = nullptr;
}

void CanvasCamera::retarget() {
    // Needs a stored destination: calling an empty `std::function` throws. So this is for the time
    // after `moveTo` and before `stop`.
    const CameraView end = _destination();
    _tween.dropTargets();
    // A coordinate that is not finite would stay in the layer for good, as every step builds on the last.
    if (!isFinite(end))
        return;
    _tween.addTween(
        {{[this] { return _layer.x(); }, [this](double x) { _layer.setX(x); }, end.position.x()},
         {[this] { return _layer.y(); }, [this](double y) { _layer.setY(y); }, end.position.y()}});
    // The scale goes through `setRawZoom`, so each step is clamped and passed on to the views and
    // the listener.
    _tween.addTween({{[this] { return zoom(); }, [this](double scale) { setRawZoom(scale); }, end.scale}});
}

} // namespace qm
