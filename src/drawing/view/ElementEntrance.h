#pragma once

namespace qm {

class DrawImage;

/// A draw style other than the normal one: a way of bringing an element on, whatever its content. The view
/// makes it when it is prepared and keeps it while the style stays; `ElementKinds` lists the styles.
/// It is not told of pauses, and watches the canvas's paused flags itself.
class ElementEntrance {
public:
    explicit ElementEntrance(DrawImage& view) : _view(view) {}
    ElementEntrance(const ElementEntrance&) = delete;
    ElementEntrance& operator=(const ElementEntrance&) = delete;
    virtual ~ElementEntrance() = default;

    /// Must end in the view's `END_MANUAL_DRAW` and `FINISHED_DRAWING`, unless cancelled.
    virtual void start() = 0;
    /// One frame of a frame-stepped run.
    virtual void tick(double frameRate) = 0;
    /// Also called when nothing was started.
    virtual void cancel() = 0;

protected:
    DrawImage& view() const { return _view; }
    /// Steps for each second of the element's time.
    double frameRate() const;
    /// Raises `END_MANUAL_DRAW`, then `FINISHED_DRAWING`.
    void reportDrawn() const;

private:
    DrawImage& _view;
};

} // namespace qm
