#pragma once

#include "e2e/Desktop.h"

#include <QPointF>

namespace qm::e2e {

/// The app itself, started on a desktop and worked through its window by mouse and keyboard. Positions
/// are in stage units: the stage is 750 wide, and the window shows it at its own scale.
class AppWindow {
public:
    /// Returns once the window shows. Throws `std::runtime_error`.
    AppWindow(const Desktop& desktop, const QProcessEnvironment& environment);
    /// Ends the app, unless it has ended already.
    ~AppWindow();

    void click(QPointF point) const;
    /// Types text into whatever has the keyboard.
    void type(const QString& text) const;
    /// Presses keys by xdotool's names, such as "ctrl+a" or "Return".
    void key(const QString& keys) const;

    /// What the window shows, 750 wide.
    QImage stage() const;
    /// What the window shows in that part of the stage.
    QImage stage(const QRectF& area) const { return stage().copy(area.toRect()); }

    /// Closes the window as its user would, and says whether the app then ended well.
    bool close();
    /// What the app wrote to its standard error, for failure messages.
    std::string output() const;

private:
    const Desktop& _desktop;
    QTemporaryDir _folder;
    QProcess _app;
    QString _window;
    double _scale = 1;
};

} // namespace qm::e2e
