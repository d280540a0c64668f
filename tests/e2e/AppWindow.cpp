/*
 * Runs the app as a child process and works its window through the tools that Desktop offers. The
 * constructor finds the window, gives it the focus and measures its scale. Clicks are multiplied
 * by that scale and pictures brought back to 750 wide, so callers stay in stage units throughout.
 * Text and keys name no window and go to whatever has the focus.
 */
#include "e2e/AppWindow.h"

#include <QFile>

#include <stdexcept>

namespace qm::e2e {
namespace {

constexpr double STAGE_WIDTH = 750;

QString number(double value) {
    return QString::number(qRound(value));
}

} // namespace

AppWindow::AppWindow(const Desktop& desktop, const QProcessEnvironment& environment) : _desktop(desktop) {
    _app.setProcessEnvironment(environment);
    // To a file, which never fills up as an unread pipe would and stops the app.
    _app.setProcessChannelMode(QProcess::MergedChannels);
    _app.setStandardOutputFile(_folder.filePath("output.txt"));
    endWithThisProcess(_app);
    _app.start(QM_BIN_DIR "/quillmark", {});

    const bool shown = eventually([this] {
        _window = _desktop.findWindow("Quillmark Go").value_or("");
        return !_window.isEmpty() || _app.state() == QProcess::NotRunning;
    });
    if (!shown || _app.state() == QProcess::NotRunning) {
        // The destructor does not run when the constructor throws, so the app is ended here.
        // Waiting for its end also completes the output file before it is quoted.
        _app.kill();
        _app.waitForFinished();
        throw std::runtime_error("the window did not open: " + output());
    }

    _desktop.xdotool({"windowfocus", "--sync", _window});
    // Window pixels for one stage unit: a window 1500 pixels wide gives 2, so a click at 100, 40
    // goes to pixel 200, 80.
    _scale = _desktop.screenshot(_window).width() / STAGE_WIDTH;
}

AppWindow::~AppWindow() {
    _app.kill();
    _app.waitForFinished();
}

void AppWindow::click(QPointF point) const {
    _desktop.xdotool({"mousemove", "--window", _window, number(point.x() * _scale),
                      number(point.y() * _scale), "click", "1"});
}

void AppWindow::type(const QString& text) const {
    // The "--" ends the options, so a text that begins with a dash is typed and not taken for an
    // option.
    _desktop.xdotool({"type", "--delay", "20", "--", text});
}

void AppWindow::key(const QString& keys) const {
    _desktop.xdotool({"key", "--delay", "20", keys});
}

QImage AppWindow::stage() const {
    const QImage shot = _desktop.screenshot(_window);
    return _scale == 1 ? shot : shot.scaledToWidth(qRound(STAGE_WIDTH), Qt::SmoothTransformation);
}

bool AppWindow::close() {
    _desktop.requestClose(_window);
    return _app.waitForFinished(30'000) && _app.exitStatus() == QProcess::NormalExit && _app.exitCode() == 0;
}

std::string AppWindow::output() const {
    QFile file(_folder.filePath("output.txt"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

} // namespace qm::e2e
