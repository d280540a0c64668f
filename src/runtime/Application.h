#pragma once

#include "runtime/Subscription.h"

#include <QString>

#include <memory>

namespace qm {

/// The process's connection to the platform and its event loop. A program makes exactly one,
/// before anything else of the runtime.
class Application {
public:
    enum class Display { Screen, Offscreen };

    /// With `Display::Screen` and no display that can be opened, it throws or, where the platform
    /// gives up on its own, writes one line on stderr that begins with `name` and ends the process.
    explicit Application(Display display, const QString& name = {});
    ~Application();

    /// Runs the event loop until the window is closed or SIGTERM, SIGINT or SIGHUP arrives, then
    /// calls `notifyExit`. Returns the exit status.
    int run();

    /// `handler` is called when the app is about to end, while everything is still alive.
    static Subscription onExit(std::function<void()> handler);
    static void notifyExit();

private:
    struct Platform;
    std::unique_ptr<Platform> _platform;
};

} // namespace qm
