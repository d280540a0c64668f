#pragma once

namespace qm {

/// A draw style other than the normal one: a way of bringing an element on, whatever its content. The view
/// makes it when it is prepared and keeps it while the style stays; `ElementKinds` lists the styles.
/// It is not told of pauses, and watches the canvas's paused flags itself.
class ElementEntrance {
public:
    ElementEntrance() = default;
    ElementEntrance(const ElementEntrance&) = delete;
    ElementEntrance& operator=(const ElementEntrance&) = delete;
    virtual ~ElementEntrance() = default;

    /// Must end in the view's `END_MANUAL_DRAW` and `FINISHED_DRAWING`, unless cancelled.
    virtual void start() = 0;
    /// One frame of a frame-stepped run.
    virtual void tick(double frameRate) = 0;
    /// Also called when nothing was started.
    virtual void cancel() = 0;
};

} // namespace qm
