#pragma once

#include "runtime/display/Sprite.h"

namespace qm {

/// How a selection frame looks.
struct FrameStyle {
    /// Makes the picture of one handle; without it the handle is empty.
    using Picture = std::function<DisplayObjectPtr()>;

    Picture corner, side, rotation;
    Rgb lineColour = 0;
    int lineWidth = 1;
    bool showSides = true;
    /// The scale of the handles on screen.
    double smallerNobs = 1;
};

/// The selection frame of an element view, which is its parent: an outline with handles that resize the
/// element about its rotation point and turn it. It only reports the new shape; the view applies it.
class DrawingVisualShape : public Sprite {
public:
    /// Raised at every frame while a handle is held, and once when it is let go.
    static constexpr Event<> EVENT_SIZE_CHANGED{"event_size_changed"};
    static constexpr Event<> EVENT_SIZE_CHANGED_FINISHED{"eventSizeChangedFinished"};

    /// The frame whose handle was pressed last, or that leads a move of several elements.
    static inline std::weak_ptr<DrawingVisualShape> master;

    explicit DrawingVisualShape(const FrameStyle& style);

    /// Places the outline and the handles. `factors` scale the rotation point.
    void showShape(double width, double height, double rotation, QPointF factors = {1, 1});
    /// Keeps the handles at their size on screen.
    void setZoom(double zoom);
    void hide() { setVisible(false); }

    double newWidth() const { return _size.width(); }
    double newHeight() const { return _size.height(); }
    /// Degrees.
    double newRotation() const { return _degrees; }

    /// Holds the outline and the handles, and turns with the element.
    const SpritePtr& container() const { return _container; }
    /// The rotation handle.
    DisplayObjectPtr ron() const { return _container->childByName("ron"); }

    // Moving several elements as one. The master's view is moved by the caller; the others follow it.

    void initMasterDrag();
    void initDrag();
    /// The master notes how far its view has come.
    void dragUpdate();
    /// Any other frame moves its view as far.
    void copyDrag();
    /// Becomes the master, and names the step that `reposition` takes.
    void changePosition(double x, double y);
    void reposition();
    /// Any other frame takes hold of the same handle as the master.
    void initPosition();

    /// From the top left of the shape; none means its centre.
    std::optional<QPointF> rotationPoint;

private:
    struct Handle;

    void becomeMaster();
    /// The master, unless that is this frame.
    std::shared_ptr<DrawingVisualShape> leader() const;
    void moveView(QPointF position);

    void press(const Handle& handle, const PointerEvent& event);
    void followPointer();
    void keepSmallestSize();
    void dragCorner(QSizeF wanted);
    void release();

    SpritePtr _container = add();
    LineStyle _line;
    double _smallerNobs;
    QSizeF _size{0, 0};
    double _degrees = 0;
    QPointF _factors{1, 1};

    const Handle* _dragNob = nullptr;
    /// Whether the pointer has moved on both axes at once since the press; until then nothing turns.
    bool _moved = false;
    QPointF _lastPointer;
    /// Width over height of the last shape that was above the smallest size.
    double _aspect = 1;

    QPointF _viewStart;
    QPointF _viewTravel;
    QPointF _step;

    Subscriptions _subscriptions;
    Subscriptions _whileHeld;
};

} // namespace qm
