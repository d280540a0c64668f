#pragma once

#include "bus/Message.h"
#include "common/Settings.h"
#include "runtime/Subscription.h"

namespace qm {

/// Watches whether the maker's web site can be reached, and says so on the bus.
class ConnectionManager {
public:
    static constexpr Message<> MSG_GOT_WEB_CONNECTION{"msg_got_web_connection"};
    static constexpr Message<> MSG_LOST_WEB_CONNECTION{"msg_lost_web_connection"};

    static constexpr auto URL_TO_CHECK = &Settings::siteUrl;

    static inline bool connected = false;

    ConnectionManager();

private:
    Subscription _monitor;
};

} // namespace qm
