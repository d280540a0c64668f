/*
 * Starts the app, runs its event loop and returns the loop's status. An exception that escapes on
 * the way is printed to stderr and gives status 1.
 */
#include "Main.h"
#include "common/Settings.h"
#include "common/ui/utilities/SupportLog.h"
#include "osprey/Debug.h"
#include "runtime/Application.h"
#include "runtime/Turn.h"
#include "runtime/display/Artwork.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Window.h"
#include "runtime/storage/File.h"

#include <iostream>

using namespace qm;

namespace {

void reportEscapedError(const QString& message) {
    Debug::error(message);
    // The debug log reaches only an attached console, so the message goes to the support log too.
    SupportLog::report("Main", "uncaught: " + message, LogLevel::CaughtError);
}

constexpr auto NAME = "Quillmark Go";

} // namespace

int main() try {
    // Declared first, so it is destroyed last, after the window and the stage.
    Application application(Application::Display::Screen, NAME);
    File::openStorage(Settings::current().storage);
    Turn::setErrorHandler(reportEscapedError);

    const auto stage = std::make_shared<Stage>();
    Window window(stage, NAME);
    window.setIcon(Artwork("ui/app-icon.svg"));
    stage->add<Main>();
    window.show();
    return application.run();
} catch (const std::exception& error) {
    std::cerr << NAME << " cannot start: " << error.what() << '\n';
    return 1;
}
