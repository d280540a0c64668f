/*
 * Resets the shared settings, storage, bus and stage, and lets go of the stage at the end.
 */
#include "harness/Harness.h"

#include "bus/OrvelleBus.h"
#include "common/EnvironmentManager.h"
#include "common/Settings.h"
#include "runtime/Turn.h"
#include "runtime/storage/File.h"

namespace qm {

Harness::Harness() {
    Settings::current() = {.storage = scratch.filePath("storage")};
    File::openStorage(Settings::current().storage);
    OrvelleBus::init();
    EnvironmentManager::setStage(stage.get());
}

Harness::~Harness() {
    // Members outlive this body, so clock and speaker still exist.
    Turn::run([this] { stage->removeChildren(); });
    EnvironmentManager::setStage(nullptr);
}

} // namespace qm
