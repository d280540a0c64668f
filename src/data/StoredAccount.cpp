/*
 * Keeps one account in a key-value store, with its three texts enciphered one by one through
 * `SecureString`. The names of the entries must be the same in `load` and `store`.
 */
#include "data/StoredAccount.h"

#include "common/ui/utilities/Reporters.h"
#include "common/utilities/StoreUtilities.h"
#include "data/SecureString.h"

namespace qm {
namespace {

constexpr auto REPORTER = Reporters::ORVELLE_USER_MANAGER;

} // namespace

// The handler covers the whole body, and so also the failure to get a key while an entry is
// deciphered.
std::optional<StoredAccount> StoredAccount::load() try {
    const KeyValueStore details(USER_DETAILS_INFO_KEY);
    const auto entry = [&](const char* name) { return SecureString::decode(details.value(name).toString()); };
    const StoredAccount account{entry("uid"), {entry("username"), entry("password")}};
    // An entry that does not decipher arrives here as empty. Only the e-mail decides; the uid and
    // the password are passed on even when empty.
    return account.credentials.email.isEmpty() ? std::nullopt : std::optional(account);
} catch (const FileError& error) {
    SupportLog::report(REPORTER, error.what(), LogLevel::CaughtError);
    return std::nullopt;
}

void StoredAccount::store() const try {
    if (credentials.email.isEmpty())
        return;
    KeyValueStore details(USER_DETAILS_INFO_KEY);
    details.setValue("uid", SecureString::encode(uid));
    details.setValue("username", SecureString::encode(credentials.email));
    details.setValue("password", SecureString::encode(credentials.password));
    details.flush();
} catch (const FileError& error) {
    SupportLog::report(REPORTER, error.what(), LogLevel::CaughtError);
}

void StoredAccount::erase() {
    KeyValueStore details(USER_DETAILS_INFO_KEY);
    details.clear();
    StoreUtilities::flushOrReport(details, REPORTER);
}

} // namespace qm
