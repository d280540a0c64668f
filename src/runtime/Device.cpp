/*
 * Describes the machine and controls whether the screen may go idle. The description is gathered
 * once, on the first call of `current`, and then kept for the whole run. The idle mode is a shared
 * value, and a change of it is passed on to the desktop over D-Bus.
 */
#include "runtime/Device.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>

#include <sys/utsname.h>

namespace qm {
namespace {

Device::IdleMode currentIdleMode = Device::IdleMode::Normal;

Device detect() {
    utsname system{};
    uname(&system);
    // The language is the part of the locale name before the underscore: "de_DE" gives "de", and
    // the bare "C" locale gives "en".
    Device device{.os = QString("%1 %2 %3").arg(system.sysname, system.release, system.machine),
                  .runtimeVersion = QString("LNX ") + qVersion(),
                  .playerType = "Desktop",
                  .language = QLocale::system().name().section('_', 0, 0).replace("C", "en"),
                  .appVersion = QM_VERSION};
    // Without a screen the resolution stays empty and the density stays at 72.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        device.screenResolution = screen->size() * screen->devicePixelRatio();
        device.screenDpi = screen->logicalDotsPerInch();
    }
    return device;
}

/// The desktop holds the screen saver off for as long as the connection that asked stays open.
void inhibitScreenSaver(bool inhibit) {
    const QString connection = "keep-awake";
    if (!inhibit) {
        QDBusConnection::disconnectFromBus(connection);
    } else if (QGuiApplication::platformName() != "offscreen" &&
               qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) {
        const QString service = "org.freedesktop.ScreenSaver";
        auto call =
            QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, "Inhibit");
        call << QGuiApplication::applicationName() << "A video is playing";
        // A connection of its own name can be closed without ending other users' session bus
        // connection.
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, connection).send(call);
    }
}

} // namespace

Device& Device::current() {
    static Device device = detect();
    return device;
}

void Device::setIdleMode(IdleMode mode) {
    // Setting the same mode again does nothing, so requests do not pile up.
    if (std::exchange(currentIdleMode, mode) != mode)
        inhibitScreenSaver(mode == IdleMode::KeepAwake);
}

Device::IdleMode Device::idleMode() {
    return currentIdleMode;
}

} // namespace qm
