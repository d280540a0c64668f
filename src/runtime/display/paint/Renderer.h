#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/display/paint/ShapeList.h"
#include "runtime/time/WorkLimit.h"

#include <QPainter>

namespace qm {

struct RenderOptions {
    /// Pixels to a stage unit: the measure of lines that keep their width.
    double unit = 1;
    /// Whether reduced bitmaps are averaged over all the pixels that they cover.
    bool best = false;
    /// Whether objects may keep pixels for the next frame.
    bool caching = false;
    /// Paints every shape opaque and without effects, as a mask counts it.
    bool coverage = false;
    /// When it is reached, nothing more is painted.
    const WorkLimit* limit = nullptr;
    /// What layers inside each other may still take; an object that needs more is left out.
    qint64 layerPixels = 64'000'000;

    bool outOfTime() const { return limit && limit->reached(); }
};

/// Paints display objects into an image, skipping whatever lies outside the clip. Objects with
/// effects go through a `Compositor`.
class Renderer {
public:
    /// `transform` maps the first object's coordinates to the pixels of `target`.
    Renderer(QImage& target, const QRect& clip, const QTransform& transform, const RenderOptions& options);

    /// Gives every pixel inside the clip a colour.
    void clear(const QColor& colour);
    /// Paints an object as its parent shows it.
    void drawChild(const DisplayObject& child);
    /// Paints an object in its own coordinates, with its filters, mask and clip but nothing else of its own.
    void drawContent(const DisplayObject& object);

    /// Paints a drawing, or what was added to it `since`.
    void drawShapes(const ShapeList& shapes, const ShapeList::Progress& since = {});
    void drawImage(const QRectF& rect, const QImage& image, bool smooth);
    /// Paints an image pixel for pixel.
    void drawPixels(QPoint position, const QImage& image);

    const RenderOptions& options() const { return _options; }
    /// From the coordinates of the object being painted to pixels.
    const QTransform& transform() const { return _state.transform; }
    /// The part of that object that can show.
    QRectF visibleRect() const;
    /// The painter, set up for that object.
    QPainter& painter();

private:
    friend class Compositor;

    struct State {
        QTransform transform;
        QRect clip;
        double opacity = 1;
    };

    /// The pixels inside the clip that something with this extent may touch.
    QRect pixelsOf(const Geometry::Extent& extent) const;
    void draw(const DisplayObject& object, bool asChild);
    bool isBackdrop(const ShapeList& shapes) const;
    void fill(const Shape& shape);
    void stroke(const Shape& shape, int firstElement);

    QImage& _target;
    RenderOptions _options;
    State _state;
    QPainter _painter;
    QRect _painterClip;
};

} // namespace qm
