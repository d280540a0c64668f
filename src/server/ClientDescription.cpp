/*
 * Gathers the app's name, version, device and machine id into one record, read afresh at each
 * call.
 */
#include "server/ClientDescription.h"

#include "common/DrawGlobals.h"
#include "runtime/Device.h"
#include "server/GoogleLog.h"

namespace qm {
namespace {

const char* platformKind() {
    // The Mac is asked about first, and whatever is neither Mac nor iPhone counts as an iPad.
    // Version 2.1 on an iPhone thus reads "QMGO:2.1:ios-iphone".
    if (DrawGlobals::isMac())
        return "mac";
    return DrawGlobals::isiPhone() ? "ios-iphone" : "ios-ipad";
}

} // namespace

ClientDescription ClientDescription::current() {
    const Device& device = Device::current();
    return {.application = "qmgo",
            .platform = device.os,
            .version = "QMGO:" + device.appVersion + ':' + platformKind(),
            .environment = device.playerType,
            .machineId = GoogleLog::machineID()};
}

} // namespace qm
