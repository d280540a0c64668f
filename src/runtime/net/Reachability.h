// Watches whether one web address answers.
#pragma once

#include "runtime/Subscription.h"

#include <QString>

namespace qm::Reachability {

/// Milliseconds between checks while the address answers, and while it does not.
inline constexpr double RECHECK_MS = 60'000;
inline constexpr double RETRY_MS = 5'000;

/// `onChange` hears the first finding, in a later turn, and then every change. Any status below 500
/// within ten seconds counts as an answer. An empty address is unreachable and is never contacted.
Subscription watch(const QString& address, std::function<void(bool available)> onChange);

} // namespace qm::Reachability
