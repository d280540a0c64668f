#pragma once

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <optional>

namespace qm::e2e {

using namespace std::chrono_literals;

/// Asks `condition` again and again until it holds or the time runs out, and says whether it held.
bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 30s);

/// Has the kernel end the process when this one ends, however this one ends. Call before `start`.
void endWithThisProcess(QProcess& process);

/// The first line that a starting program prints, or nothing when it ends or stays silent.
std::optional<QByteArray> firstLine(QProcess& process, std::chrono::milliseconds timeout = 20s);

/// Runs a program to its end and gives what it printed. Throws `std::runtime_error` when it fails.
QByteArray runTool(const QString& program, const QStringList& arguments,
                   const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

/// A private X display with nothing on it, whose mouse and keyboard xdotool works.
class Desktop {
public:
    /// Returns once the display takes clients. Throws `std::runtime_error`.
    explicit Desktop(QSize size);
    ~Desktop();

    /// The environment of this process, pointed at this display.
    QProcessEnvironment environment() const;
    QString display() const { return _display; }

    /// Runs xdotool on this display.
    QByteArray xdotool(const QStringList& arguments) const;
    /// The id of a window on show with that title, if there is one.
    std::optional<QString> findWindow(const QString& title) const;
    /// What the window shows now, at its own size.
    QImage screenshot(const QString& window) const;
    /// Asks the window to close, as the close button of a window manager would.
    void requestClose(const QString& window) const;

private:
    QProcess _server;
    QString _display;
};

} // namespace qm::e2e
