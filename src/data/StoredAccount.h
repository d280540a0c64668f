#pragma once

#include "data/UserCredentials.h"

#include <optional>

namespace qm {

/// The account details that are kept, enciphered, so that the next run logs in by itself. A failure to
/// read or write them goes to the support log and no further.
struct StoredAccount {
    static constexpr auto USER_DETAILS_INFO_KEY = "user_details_info_key";

    QString uid;
    UserCredentials credentials;

    /// Nothing when no e-mail is stored, or when it was stored under another key.
    static std::optional<StoredAccount> load();
    /// Does nothing without an e-mail.
    void store() const;
    static void erase();
};

} // namespace qm
