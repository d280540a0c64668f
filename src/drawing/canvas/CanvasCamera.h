#pragma once

#include "drawing/DrawTween.h"
#include "drawing/canvas/CameraFit.h"

#include <functional>

namespace qm {

class DrawImage;
class ElementLayer;

/// The camera of a canvas: the position and scale of its element layer inside the visible area. It knows
/// how to frame elements and how to travel, and nothing of runs.
class CanvasCamera {
public:
    static constexpr double EDITING_HIGH_BOUNDS = 25;
    static constexpr double RENDER_HIGH_BOUNDS = 100;
    static constexpr double BOUNDS_LOW = 0.0001;

    /// Where a move leads. It is asked again when the visible area changes on the way.
    using Destination = std::function<CameraView()>;

    struct Listeners {
        std::function<void()> zoomChanged;
        std::function<void()> positionSet;
    };

    CanvasCamera(ElementLayer& layer, Listeners listeners);

    QSizeF visibleArea() const { return _visibleArea; }
    void setVisibleArea(QSizeF size) { _visibleArea = size; }

    /// A stepped camera moves only on `tick`, and may zoom in further.
    void setStepped(bool stepped) { _stepped = stepped; }

    QPointF position() const;
    void setPosition(QPointF position);
    double zoom() const;
    /// Zooms about the centre of the visible area.
    void setZoom(double zoom);
    /// Changes the scale and leaves the layer's origin where it is.
    void setRawZoom(double zoom);
    /// One notch of a wheel: a tenth in or out, stopping at 1 on the way through.
    void stepZoom(bool in);

    /// Fits an element, with a margin of its width over `marginDivisor` all round.
    CameraView viewOf(const DrawImage& element, double marginDivisor, bool inCameraFrame) const;
    /// How a run shows an element: its stored camera view if it has one, else a fit into the camera frame.
    CameraView runViewOf(const DrawImage& element) const;
    /// Fits all elements. When they cover no area the camera stays where it is.
    CameraView viewOfAll() const;

    void jumpTo(const CameraView& view);
    void zoomToFitAllInstant();
    void centerAllInstant(QPointF offset);

    /// Waits, travels and calls `onArrival`. Replaces the move in progress, whose arrival never comes.
    void moveTo(Destination destination, double time, double wait, std::function<void()> onArrival);
    /// Aims the move in progress at its destination afresh, keeping its timing and its arrival.
    void retarget();
    void stop();
    void pause() { _tween.pause(); }
    void resume() { _tween.resume(); }
    void tick(double frameRate) { _tween.tick(frameRate); }

    /// From the start of a move until its arrival.
    bool moving() const { return _tween.inTween(); }
    const DrawTween& tween() const { return _tween; }

private:
    double clampZoom(double zoom) const;
    CameraView fit(const QRectF& box, QSizeF viewport) const;

    ElementLayer& _layer;
    Listeners _listeners;
    QSizeF _visibleArea{1, 1};
    bool _stepped = false;
    Destination _destination;
    DrawTween _tween;
};

} // namespace qm
