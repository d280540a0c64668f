#pragma once

#include "bus/Message.h"
#include "runtime/Subscription.h"

namespace qm {

/// Keeps a tally of render credits: one for the first registration, one less for each published
/// video. It only counts; publishing never depends on it.
class CreditManager {
public:
    static constexpr Message<> MSG_USE_A_CREDIT{"msg_use_a_credit"};
    static constexpr Message<int> MSG_CREDIT_JUST_ISSUED{"msg_credit_just_issued"};

    static constexpr auto CREDIT_INFO_KEY = "credit_info_key";

    static inline int credits = 0;

    CreditManager();

private:
    Subscriptions _subscriptions;
};

} // namespace qm
