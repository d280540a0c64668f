#pragma once

#include "runtime/EventDispatcher.h"
#include "runtime/display/Effects.h"
#include "runtime/display/Input.h"

#include <QRectF>
#include <QString>
#include <QTransform>

#include <memory>
#include <optional>
#include <vector>

namespace qm {

class Renderer;
class Sprite;
class Stage;
struct RenderCache;

/// A node of the display tree. Make one with `std::make_shared` or `Sprite::add`. Its parent owns it,
/// and it lives to the end of the turn in which it is removed or raises an event, so it may remove
/// itself inside its own handlers.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    /// Raised when the object itself gets or loses a parent.
    static constexpr Event<> ADDED{"added"};
    static constexpr Event<> REMOVED{"removed"};
    /// Raised on the object and then on its descendants; on leaving, while they still have their stage.
    static constexpr Event<> ADDED_TO_STAGE{"addedToStage"};
    static constexpr Event<> REMOVED_FROM_STAGE{"removedFromStage"};

    /// These bubble up to the stage. A tap is a press and a release on one object, with no drag between.
    static constexpr Event<PointerEvent> PRESS{"press"};
    static constexpr Event<PointerEvent> MOVE{"move"};
    static constexpr Event<PointerEvent> RELEASE{"release"};
    static constexpr Event<PointerEvent> TAP{"tap"};
    static constexpr Event<PointerEvent> WHEEL{"wheel"};

    DisplayObject();
    ~DisplayObject() override;

    const QString& name() const { return _name; }
    void setName(const QString& name) { _name = name; }

    Sprite* parent() const { return _parent; }
    /// Null while the object is not on the display.
    Stage* stage() const { return _stage; }
    void removeFromParent();
    /// Whether `other` is this object or lies inside it.
    bool contains(const DisplayObject& other) const;

    // Placement in the parent.

    double x() const { return _transform.dx(); }
    double y() const { return _transform.dy(); }
    QPointF position() const { return {x(), y()}; }
    virtual void setX(double x);
    virtual void setY(double y);
    void setPosition(double x, double y);
    void setPosition(QPointF position) { setPosition(position.x(), position.y()); }

    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    void setScaleX(double scale) { setScale(scale, _scaleY); }
    void setScaleY(double scale) { setScale(_scaleX, scale); }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double scaleX, double scaleY);

    /// Degrees clockwise, read back between -180 and 180.
    double rotation() const { return _rotation; }
    void setRotation(double degrees);

    /// Position, scale, rotation and skew in one.
    const QTransform& transform() const { return _transform; }
    void setTransform(const QTransform& transform);

    /// The size of the bounds in the parent's coordinates. The setters scale the object; one that has
    /// no extent stays as it is.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    // Geometry. Global coordinates are those above the top of the object's tree: the stage's, once on it.

    QTransform globalTransform() const;
    QPointF localToGlobal(QPointF point) const { return globalTransform().map(point); }
    QPointF globalToLocal(QPointF point) const { return globalTransform().inverted().map(point); }

    /// What the object and its descendants cover, in its own coordinates: line widths and hidden
    /// children count; masks and blur do not. An empty rectangle when there is nothing.
    QRectF bounds() const;
    /// The same in the coordinates of any other object.
    QRectF boundsIn(const DisplayObject& space) const;

    // Appearance.

    bool visible() const { return _visible; }
    virtual void setVisible(bool visible);
    double alpha() const { return _alpha; }
    void setAlpha(double alpha);
    BlendMode blendMode() const { return effects().blendMode; }
    void setBlendMode(BlendMode mode);
    const ColourTransform& colourTransform() const { return effects().colourTransform; }
    void setColourTransform(const ColourTransform& transform);
    const std::vector<Filter>& filters() const { return effects().filters; }
    void setFilters(std::vector<Filter> filters);

    /// Shows the object only where the mask has shapes, whatever their colour and alpha and whether or
    /// not the mask is visible. A mask is not painted itself and serves one object. It may lie anywhere
    /// in the tree, also inside the object; one without a parent counts as the object's sibling.
    /// A mask that only grows costs no more than its new strokes.
    const std::shared_ptr<DisplayObject>& mask() const { return effects().mask; }
    void setMask(std::shared_ptr<DisplayObject> mask);
    bool isMask() const { return _masked != nullptr; }

    /// Cuts painting, presses and bounds to a rectangle in the object's own coordinates.
    const std::optional<QRectF>& clipRect() const { return effects().clipRect; }
    void setClipRect(const std::optional<QRectF>& rect);

    /// Keeps the painted pixels until the content, the scale or the rotation changes.
    bool cacheAsBitmap() const { return effects().cacheAsBitmap; }
    void setCacheAsBitmap(bool cache);

    // Pointer input.

    /// When false, the pointer passes through the object and all inside it.
    bool pointerEnabled() const { return _pointerEnabled; }
    void setPointerEnabled(bool enabled) { _pointerEnabled = enabled; }
    void setCursor(Cursor cursor) { _cursor = cursor; }
    /// The cursor shown over `point` (own coordinates).
    virtual Cursor cursorAt(QPointF point) const;
    /// The topmost object, this one or a descendant, that takes a press at `point` (own coordinates).
    DisplayObject* objectAt(QPointF point);

protected:
    /// The hooks of a kind of display object. Only the runtime's own kinds paint.
    virtual std::optional<QRectF> measure() const = 0;
    virtual void paint(Renderer& renderer) const = 0;
    virtual DisplayObject* hit(QPointF point);
    /// What `paint` may touch, where that is not what `measure` gave.
    virtual std::optional<QRectF> measurePainted(const std::optional<QRectF>& measured) const;
    /// Whether `paint` covers some pixel twice, so that the object must fade as a group.
    virtual bool overlapsItself() const { return false; }

    /// To be called when `measure` or `paint` would now give something else.
    void contentChanged();
    void aboutToDeliver() override;

private:
    friend class Compositor;
    friend class MaskCoverage;
    friend class Renderer;
    friend class Sprite;
    friend class Stage;

    /// What few objects use, kept apart so that the many stay small.
    struct Effects {
        BlendMode blendMode = BlendMode::Normal;
        ColourTransform colourTransform;
        std::vector<Filter> filters;
        std::shared_ptr<DisplayObject> mask;
        std::optional<QRectF> clipRect;
        bool cacheAsBitmap = false;
    };

    const Effects& effects() const;
    template <class Value>
    void setEffect(Value Effects::*field, Value value);
    const std::optional<QRectF>& extent() const;
    /// `extent` widened by the blurs on and inside the object.
    const std::optional<QRectF>& paintedExtent() const;
    /// Differs whenever the content does, and between objects.
    quint64 revision() const;
    void refresh() const;
    QTransform transformInto(const DisplayObject& space) const;
    /// From the mask's coordinates to this object's.
    QTransform maskTransform() const;
    void rebuildTransform();
    void placementChanged();
    void markStale();
    void requestRepaint() const;
    /// The next object on the way to the screen: the one that this masks, or else the parent.
    const DisplayObject* shownThrough() const;

    QString _name;
    Sprite* _parent = nullptr;
    Stage* _stage = nullptr;
    DisplayObject* _masked = nullptr;
    QTransform _transform;
    double _scaleX = 1, _scaleY = 1, _rotation = 0, _skew = 0, _alpha = 1;
    bool _visible = true;
    /// Whether the last that the object heard was `ADDED_TO_STAGE`.
    bool _announced = false;
    bool _pointerEnabled = true;
    Cursor _cursor = Cursor::Inherit;
    std::unique_ptr<Effects> _effects;

    /// Whether the extents must be worked out anew. Whatever shows a stale object is stale too.
    mutable bool _stale = true;
    mutable quint64 _revision = 0;
    mutable std::optional<QRectF> _extent, _paintedExtent;
    mutable std::unique_ptr<RenderCache> _cache;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

/// A share in a display object, under its own type. Null for none, and for one that no pointer owns.
template <class Kind>
std::shared_ptr<Kind> shareOf(Kind* object) {
    return object != nullptr ? std::static_pointer_cast<Kind>(object->weak_from_this().lock()) : nullptr;
}

} // namespace qm
