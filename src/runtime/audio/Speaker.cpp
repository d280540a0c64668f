#include "runtime/audio/Speaker.h"

#include "runtime/audio/DeviceSpeaker.h"

#include <QCoreApplication>

namespace qm {
namespace {

Speaker* replacement = nullptr;
std::unique_ptr<DeviceSpeaker> systemSpeaker;

} // namespace

Speaker& Speaker::current() {
    if (replacement)
        return *replacement;
    if (!systemSpeaker) {
        systemSpeaker = std::make_unique<DeviceSpeaker>();
        // Its thread has to end while the connection to the sound system still stands.
        qAddPostRoutine([] { systemSpeaker.reset(); });
    }
    return *systemSpeaker;
}

void Speaker::use(Speaker* speaker) {
    replacement = speaker;
}

} // namespace qm
