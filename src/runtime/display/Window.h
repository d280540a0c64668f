#pragma once

#include <QString>

#include <memory>

namespace qm {

class DisplayObject;
class Stage;

/// Shows a stage on the screen and feeds it the mouse and the keys. The stage is 750 wide and follows
/// the window's shape from 1000 to 1625 high, with bars beyond that.
class Window {
public:
    /// Sizes the stage at once, as tall as fits the screen.
    Window(std::shared_ptr<Stage> stage, const QString& title);
    ~Window();

    void setIcon(const DisplayObject& icon);
    void show();

    /// The window that is open, or null.
    static Window* active();

private:
    class Surface;
    std::unique_ptr<Surface> _surface;
};

} // namespace qm
