/*
 * Keeps the number of credits in a key-value store and mirrors it in the static `credits`. Two bus
 * messages drive it: a successful registration may issue the first credit, and the use of a credit
 * takes one away. Both changes are saved by one function, which sets the static value before it
 * writes, so the count in memory holds for this run even if writing fails.
 */
#include "control/CreditManager.h"

#include "bus/OrvelleBus.h"
#include "common/utilities/StoreUtilities.h"
#include "control/OrvelleUserManager.h"
#include "server/GoogleLog.h"

namespace qm {
namespace {

constexpr auto CREDIT_AMOUNT = "creditAmount";

bool hadCreditBefore() {
    // The presence of the entry counts, not its amount: a credit that was spent leaves 0 behind,
    // and no second free one is issued.
    return KeyValueStore(CreditManager::CREDIT_INFO_KEY).contains(CREDIT_AMOUNT);
}

int getCreditAmount() {
    return KeyValueStore(CreditManager::CREDIT_INFO_KEY).value(CREDIT_AMOUNT).toInt();
}

void saveCreditAmount(int amount) {
    CreditManager::credits = amount;
    KeyValueStore store(CreditManager::CREDIT_INFO_KEY);
    store.setValue(CREDIT_AMOUNT, amount);
    // A mere tally must not keep the user from the link to a video that has been published.
    StoreUtilities::flushOrReport(store, "control::CreditManager");
}

void IfNeverHadCreditsHaveOneNow() {
    if (hadCreditBefore())
        return;
    GoogleLog::logEvent("credits", "issue-free", "first");
    saveCreditAmount(1);
    OrvelleBus::tell(CreditManager::MSG_CREDIT_JUST_ISSUED, 1);
}

void reduceCreditsByOne() {
    GoogleLog::logEvent("credits", "spend", "render");
    // Raising the amount to at least 1 first keeps the result from going below 0: 3 becomes 2, and
    // 0 stays 0.
    saveCreditAmount(std::max(getCreditAmount(), 1) - 1);
}

} // namespace

CreditManager::CreditManager() {
    _subscriptions +=
        OrvelleBus::listen(OrvelleUserManager::MSG_REGISTER_SUCCESSFUL, IfNeverHadCreditsHaveOneNow);
    _subscriptions += OrvelleBus::listen(MSG_USE_A_CREDIT, reduceCreditsByOne);
    credits = getCreditAmount();
}

} // namespace qm
