// Web analytics by the Measurement Protocol, version 1, and the installation's machine id.
#pragma once

#include "bus/Message.h"
#include "runtime/Subscription.h"

#include <QString>

namespace qm {

/// Nothing is queued or retried: while the endpoint is not known to answer, a hit is dropped and a probe
/// goes out in its place.
class GoogleLog {
public:
    static constexpr Message<bool> MSG_GOT_CONNECTION{"msg_got_connection"};
    static constexpr auto AV_STRING = "iOS v1";

    /// The account's user id, sent with every event. The account client keeps it up to date.
    static inline QString uid;

    /// Made once per installation.
    static QString machineID();

    /// Whether the endpoint is known to answer. When it is not, a probe is started.
    static bool checkAvailable();
    /// Silences a probe.
    static void removeAvailableListeners(Subscription& loader) { loader.cancel(); }

    static void logEvent(const QString& category, const QString& action, const QString& label, int value = 1);
    static void logScreen(const QString& screenName);
    static void logException(const QString& description, bool fatal);
};

} // namespace qm
