/*
 * Keeps a shared flag for the reachability of the site and tells of it on the bus. Each report of
 * a lost connection is told, but a regained one only after a loss.
 */
#include "control/ConnectionManager.h"

#include "bus/OrvelleBus.h"
#include "runtime/net/Reachability.h"

namespace qm {

ConnectionManager::ConnectionManager() {
    connected = false;
    _monitor = Reachability::watch(Settings::current().*URL_TO_CHECK, [](bool available) {
        // The flag changes before anything is told, so listeners that read it find the new state.
        const bool wasConnected = std::exchange(connected, available);
        if (!available)
            OrvelleBus::tell(MSG_LOST_WEB_CONNECTION);
        else if (!wasConnected)
            OrvelleBus::tell(MSG_GOT_WEB_CONNECTION);
    });
}

} // namespace qm
