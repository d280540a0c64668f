/*
 * Starts the app once the root view reaches a stage: the constructor only subscribes, and `init`
 * sets up the console, environment, bus and views before it announces the start.
 */
#include "Main.h"

#include "bus/OrvelleBus.h"
#include "common/EnvironmentManager.h"
#include "control/WorkflowManager.h"
#include "osprey/Console.h"
#include "osprey/Debug.h"
#include "runtime/display/Stage.h"
#include "server/GoogleLog.h"
#include "ui/DisplayManager.h"

namespace qm {

Main::Main() : _onAdded(on(ADDED_TO_STAGE, this, &Main::init)) {}

Main::~Main() = default;

void Main::init() {
    _console = std::make_shared<Console>(150, 300, "qmgo");
    Debug::attachToConsole(_console);
    _onAdded.cancel();

    EnvironmentManager::setStage(stage());
    const bool fastPhone = EnvironmentManager::isIPhone() &&
                           (EnvironmentManager::isIPhone6() || EnvironmentManager::isIPhone5());
    stage()->setQuality(fastPhone ? StageQuality::Best : StageQuality::High);

    // This drops every registration, so it has to run before the display and workflow managers are
    // created.
    OrvelleBus::init();
    GoogleLog::checkAvailable();

    addChildAligned(std::make_shared<DisplayManager>(), Alignment::ALIGN_FULL);
    resize();
    _onResize = stage()->on(Stage::RESIZE, this, &Main::resize);

    _workflow = std::make_unique<WorkflowManager>();
    OrvelleBus::tell(WorkflowManager::MSG_APP_START);
}

void Main::resize() {
    const double scale = EnvironmentManager::appScale;
    setScale(scale);
    // Sizes are in scaled units: a stage 1500 wide at scale 2 gives a width of 750.
    setWidth(EnvironmentManager::stage()->stageWidth() / scale);
    setHeight(EnvironmentManager::stage()->stageHeight() / scale);
}

} // namespace qm
