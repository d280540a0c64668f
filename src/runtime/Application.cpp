#include "runtime/Application.h"

#include "runtime/Device.h"
#include "runtime/Turn.h"
#include "runtime/time/Scheduler.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <sys/eventfd.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <list>

namespace qm {
namespace {

struct ExitHandler {
    std::function<void()> handler;
    Subscription::Link link;
};

/// Held weakly: a handler lives as long as its subscription.
std::list<std::weak_ptr<ExitHandler>> exitHandlers;

/// Written by the signal handler and read by the event loop.
int quitRequests = -1;

void requestQuit(int /*signal*/) {
    eventfd_write(quitRequests, 1);
}

constexpr auto NO_DISPLAY = "there is no display that it can open";

/// While the platform starts: what it said, and the name that the line on a failure begins with.
QString startingName;
QStringList startingMessages;

/// Without a display the platform writes several lines and aborts. One line says as much.
void holdStartingMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    if (type != QtFatalMsg) {
        startingMessages += message;
        return;
    }
    const QString cause = startingMessages.isEmpty() ? message : startingMessages.first();
    std::fprintf(stderr, "%s cannot start: %s (%s)\n", qUtf8Printable(startingName), NO_DISPLAY,
                 qUtf8Printable(cause));
    std::_Exit(1);
}

} // namespace

struct Application::Platform {
    explicit Platform(Display display) : count(display == Display::Offscreen ? 3 : 1) {}

    std::string words[3] = {"quillmark", "-platform", "offscreen"};
    char* arguments[4] = {words[0].data(), words[1].data(), words[2].data(), nullptr};
    int count;
    QGuiApplication application{count, arguments};
    Scheduler::Driver driver;
};

Application::Application(Display display, const QString& name) {
    if (display == Display::Screen && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        throw std::runtime_error(std::string(NO_DISPLAY) + " (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    // Qt grumbles when there is no login session. The instruments need none, and keep stderr for errors.
    if (display == Display::Offscreen)
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
            if (!message.startsWith(u"QStandardPaths:"))
                std::fprintf(stderr, "%s\n", qUtf8Printable(message));
        });
    if (display == Display::Screen) {
        startingName = name;
        qInstallMessageHandler(holdStartingMessage);
    }
    _platform = std::make_unique<Platform>(display);
    if (display == Display::Screen) {
        qInstallMessageHandler(nullptr);
        for (const QString& message : std::exchange(startingMessages, {}))
            std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    }
    QGuiApplication::setDesktopFileName("quillmark");
}

Application::~Application() {
    Turn::run([] { Scheduler::instance().clear(); });
    Device::setIdleMode(Device::IdleMode::Normal);
}

int Application::run() {
    quitRequests = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    const QSocketNotifier notifier(quitRequests, QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [] { QCoreApplication::exit(); });
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        std::signal(number, requestQuit);

    const int status = _platform->application.exec();
    notifyExit();
    return status;
}

Subscription Application::onExit(std::function<void()> handler) {
    exitHandlers.remove_if([](const auto& each) { return each.expired(); });
    const auto entry = std::make_shared<ExitHandler>(ExitHandler{std::move(handler)});
    exitHandlers.push_back(entry);
    return Subscription(std::shared_ptr<Subscription::Link>(entry, &entry->link));
}

void Application::notifyExit() {
    // A turn each, so that one that fails does not keep the others from saving.
    for (const auto& each : std::list(exitHandlers)) {
        if (const auto entry = each.lock())
            Turn::run(entry->handler);
    }
}

} // namespace qm
