/*
 * Starts a private Xvfb server and works it from outside: xdotool for input and window search,
 * ImageMagick's import for pictures, and Xlib for the request to close. The display number that
 * the server prints becomes the DISPLAY of the tools and of the app, which ties them to the same
 * screen. The waiting helpers poll, so a caller needs no event loop.
 */
#include "e2e/Desktop.h"

#include <QDeadlineTimer>

#include <X11/Xlib.h>
#include <sys/prctl.h>

#include <csignal>
#include <stdexcept>
#include <thread>

namespace qm::e2e {
namespace {

constexpr auto POLL_INTERVAL = 100ms;

} // namespace

void endWithThisProcess(QProcess& process) {
    // Runs in the child between fork and exec, hence the need to set it before the start. Linux
    // ties the signal to the thread that started the child, so that thread must live as long as
    // the child is needed.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const QDeadlineTimer deadline(timeout);
    // The condition is asked before the clock, so it gets one try even with a timeout of zero.
    // With 250 ms and a quick condition it is asked at about 0, 100, 200 and 300 ms, and then the
    // wait is given up.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
    return true;
}

std::optional<QByteArray> firstLine(QProcess& process, std::chrono::milliseconds timeout) {
    const bool printed = eventually(
        [&] {
            // Without an event loop, QProcess takes in output and notices the end of the program
            // during such a call. A mere sleep would leave canReadLine false.
            process.waitForReadyRead(50);
            return process.canReadLine() || process.state() == QProcess::NotRunning;
        },
        timeout);
    if (!printed || !process.canReadLine())
        return std::nullopt;
    return process.readLine().trimmed();
}

QByteArray runTool(const QString& program, const QStringList& arguments,
                   const QProcessEnvironment& environment) {
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.start(program, arguments);
    // A program that cannot start, runs past 60 s, crashes or exits with another code than 0 ends
    // up here. The kill matters for the one that is still running.
    if (!tool.waitForFinished(60'000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        tool.kill();
        throw std::runtime_error((program + ' ' + arguments.join(' ') + ": ").toStdString() +
                                 tool.readAllStandardError().toStdString());
    }
    return tool.readAllStandardOutput();
}

Desktop::Desktop(QSize size) {
    // The server picks a free display number and prints it, so that displays of tests that run side by side
    // never meet.
    endWithThisProcess(_server);
    // Unread, its warnings could fill the pipe and stop it.
    _server.setStandardErrorFile(QProcess::nullDevice());
    // Descriptor 1 is the standard output, where firstLine picks up the display number. A size of
    // 800 by 600 becomes the screen 800x600x24.
    _server.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0",
                           QString("%1x%2x24").arg(size.width()).arg(size.height())});
    const auto number = firstLine(_server);
    if (!number)
        throw std::runtime_error("Xvfb did not start");
    _display = ':' + QString::fromLatin1(*number);
}

Desktop::~Desktop() {
    _server.kill();
    _server.waitForFinished();
}

QProcessEnvironment Desktop::environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", _display);
    // With either variable left in place, a Qt app could pick another platform than X11 and open
    // its window away from this display.
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    return environment;
}

QByteArray Desktop::xdotool(const QStringList& arguments) const {
    return runTool("xdotool", arguments, environment());
}

std::optional<QString> Desktop::findWindow(const QString& title) const {
    QProcess search;
    search.setProcessEnvironment(environment());
    // Not through runTool, which would turn a failing search into an exception: finding no window
    // is an ordinary answer while the app starts. The anchors keep longer titles from matching,
    // and the first id wins if several windows match.
    search.start("xdotool", {"search", "--onlyvisible", "--name", '^' + title + '$'});
    search.waitForFinished();
    const QString found = QString::fromLatin1(search.readAllStandardOutput()).section('\n', 0, 0);
    return found.isEmpty() ? std::nullopt : std::optional(found);
}

QImage Desktop::screenshot(const QString& window) const {
    // Uncompressed, which takes a quarter of the time that PNG takes.
    QImage shot;
    shot.loadFromData(runTool("import", {"-display", _display, "-window", window, "bmp:-"}), "BMP");
    return shot.convertToFormat(QImage::Format_RGB32);
}

void Desktop::requestClose(const QString& window) const {
    Display* connection = XOpenDisplay(_display.toLatin1().constData());
    if (!connection)
        throw std::runtime_error("cannot open display " + _display.toStdString());
    XEvent event{};
    event.xclient.type = ClientMessage;
    // The id travels as decimal text, as xdotool prints it, and becomes a number here.
    event.xclient.window = window.toULong();
    event.xclient.message_type = XInternAtom(connection, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(connection, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // This puts the event in Xlib's buffer, and closing the connection below sends it off. The app
    // gets a message that it can answer with its own closing steps, and is not cut off.
    XSendEvent(connection, event.xclient.window, False, NoEventMask, &event);
    XCloseDisplay(connection);
}

} // namespace qm::e2e
