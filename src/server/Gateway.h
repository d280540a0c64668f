// One exchange with the online services, whatever comes back turned into a `Response`.
#pragma once

#include "runtime/Subscription.h"
#include "server/Response.h"

namespace qm::Gateway {

/// The wait for the reply's status. Once that is there, a slow body is waited for without limit.
inline constexpr double TIMEOUT_MS = 60'000;

/// `callback`, which may be empty, is called exactly once in a later turn, also when the request cannot
/// start. Nothing is retried, and redirects are followed only within the request's origin.
Subscription makeACall(HttpRequest request, ResponseHandler callback);

} // namespace qm::Gateway
