#include "common/EnvironmentManager.h"

#include "runtime/Device.h"
#include "runtime/display/Stage.h"

namespace qm {
namespace {

bool osContains(const char* text) {
    return Device::current().os.contains(text);
}

} // namespace

void EnvironmentManager::setStage(Stage* stage) {
    _stage = stage;
    appScale = stage ? stage->stageWidth() / CANVAS_WIDTH : 1;
}

bool EnvironmentManager::isIPad() {
    return osContains("iPad");
}

bool EnvironmentManager::isIPhone() {
    return !isIPad() && osContains("iPhone");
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
    return osContains("iPhone5") || osContains("iPhone6");
}

bool EnvironmentManager::isIPhone6() {
    return osContains("iPhone7") || osContains("iPhone8");
}

bool EnvironmentManager::isIOS7orMore() {
    return std::ranges::any_of(std::array{"OS 7", "OS 8", "OS 9"},
                               [](const char* version) { return Device::current().os.indexOf(version) > 0; });
}

} // namespace qm
