/*
 * Keeps the stage with the canvas scale derived from it, and sorts devices by texts in the
 * runtime's OS string or by screen size.
 */
#include "common/EnvironmentManager.h"

#include "runtime/Device.h"
#include "runtime/display/Stage.h"

namespace qm {

void EnvironmentManager::setStage(Stage* stage) {
    _stage = stage;
    // A stage 1500 wide gives a scale of 2; taking the stage away restores 1.
    appScale = stage ? stage->stageWidth() / CANVAS_WIDTH : 1;
}

bool EnvironmentManager::osMentions(const char* text, Found where) {
    const qsizetype found = Device::current().os.indexOf(text);
    // `indexOf` gives -1 for no match and 0 for one at the very start, which `AfterStart` also
    // refuses.
    return where == Found::AfterStart ? found > 0 : found >= 0;
}

bool EnvironmentManager::isIPad() {
    return osMentions("iPad");
}

bool EnvironmentManager::isIPhone() {
    // The iPad test goes first, so a device never counts as both.
    return !isIPad() && osMentions("iPhone");
}

bool EnvironmentManager::isIOS() {
    return isIPhone() || isIPad();
}

bool EnvironmentManager::isIPhone4() {
    const QSize screen = Device::current().screenResolution;
    return screen.width() <= 960 && screen.height() <= 960;
}

// Model identifiers run one ahead of the names under which the phones were sold.

bool EnvironmentManager::isIPhone5() {
    return osMentions("iPhone5") || osMentions("iPhone6");
}

bool EnvironmentManager::isIPhone6() {
    return osMentions("iPhone7") || osMentions("iPhone8");
}

bool EnvironmentManager::isIOS7orMore() {
    return std::ranges::any_of(std::array{"OS 7", "OS 8", "OS 9"},
                               [](const char* version) { return osMentions(version, Found::AfterStart); });
}

} // namespace qm
