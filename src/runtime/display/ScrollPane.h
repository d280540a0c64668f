#pragma once

#include "runtime/display/Sprite.h"

namespace qm {

/// A window onto larger content, scrolled by dragging (with inertia), by the wheel or by its bar.
/// A drag is never a tap. Setting its width or height resizes the window and stretches nothing.
class ScrollPane : public Sprite {
public:
    enum class Direction { Vertical, Horizontal, Both };

    /// Raised whenever the scroll position has changed.
    static constexpr Event<> SCROLL{"scroll"};

    ScrollPane();

    double width() const override { return _size.width(); }
    double height() const override { return _size.height(); }
    void setWidth(double width) override;
    void setHeight(double height) override;

    /// Replaces the content, and returns it. Its `width` and `height` say how far the pane scrolls;
    /// they are read anew whenever the pane is scrolled or sized.
    virtual DisplayObjectPtr setScrollContent(const DisplayObjectPtr& content);
    const DisplayObjectPtr& scrollContent() const { return _content; }

    /// The point of the content at the pane's top left. The setters stop any movement and keep within range.
    double scrollX() const { return _scroll.x(); }
    double scrollY() const { return _scroll.y(); }
    void setScrollX(double x);
    void setScrollY(double y);

    void setDirection(Direction direction);
    void setScrollBarColour(Rgb colour);
    /// Ends the bars' track this far short of the pane's bottom and right edges, for a bar that is laid
    /// over the pane there.
    void setScrollBarEndInset(double inset);
    /// The bars appear while the content moves and go when it stops; this shows them until then.
    void showScrollBars();

    /// A disabled pane does not scroll; its children still take presses.
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);

protected:
    /// Called when a drag, its inertia or a turn of the wheel has come to rest. Hides the bars.
    virtual void scrollEnd();

private:
    /// A press that may be, or has become, a drag of the content or of a bar.
    struct Drag {
        QPointF start;
        QPointF startScroll;
        /// Scroll units for each unit that the pointer moves.
        QPointF gearing{-1, -1};
        bool moving = false;
        /// Recent times and scroll positions, from which the speed at release is taken.
        std::vector<std::pair<double, QPointF>> trail;
        bool onBar = false;
    };

    QPointF range() const;
    QPointF withinRange(QPointF position) const;
    /// The length along which a bar moves, on a side of the pane of this length.
    double barTrack(double side) const;
    QRectF barRect(Qt::Orientation orientation) const;
    void drawBars();
    void layOut();
    void scrollTo(QPointF position);
    void press(const PointerEvent& event);
    void drag(const PointerEvent& event);
    void release();
    void turnWheel(const PointerEvent& event);
    void glideTo(QPointF target, double duration);

    QSizeF _size{100, 100};
    QPointF _scroll;
    QPointF _glideTarget;
    Direction _direction = Direction::Vertical;
    Rgb _barColour = 0x555555;
    double _barEndInset = 0;
    bool _enabled = true;
    SpritePtr _viewport, _carrier, _bars;
    DisplayObjectPtr _content;
    Drag _drag;
    Subscription _glide;
    Subscriptions _input, _dragInput;
};

} // namespace qm
