// Hands addresses to the system browser.
#pragma once

#include "runtime/Subscription.h"

#include <QString>

namespace qm::Browser {

/// Opens an http or https address and ignores any other, so it is safe for one that came from outside.
void open(const QString& address);

/// Opens an address of any scheme, which may start any program: only for addresses from the app's own
/// settings. The empty address is ignored.
void openTrusted(const QString& address);

/// While the handle lives, addresses go to `opener` and not to the system.
Subscription intercept(std::function<void(const QString& address)> opener);

} // namespace qm::Browser
