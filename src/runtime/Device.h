#pragma once

#include <QSize>
#include <QString>

namespace qm {

/// What the app can learn about the machine that it runs on. Tests assign to `current()`.
struct Device {
    /// The operating system and the machine, such as "Linux 6.1.0 x86_64".
    QString os;
    /// The platform code and the toolkit's version, such as "LNX 6.4.2".
    QString runtimeVersion;
    QString playerType;
    /// The user's language, such as "en".
    QString language;
    /// The app's own version number.
    QString appVersion;
    /// In pixels.
    QSize screenResolution;
    double screenDpi = 72;

    static Device& current();

    enum class IdleMode { Normal, KeepAwake };
    /// While the mode is `KeepAwake` the screen neither dims nor locks.
    static void setIdleMode(IdleMode mode);
    static IdleMode idleMode();
};

} // namespace qm
