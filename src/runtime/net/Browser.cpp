/*
 * Passes addresses to one replaceable function, by default the system's URL handler. `open` only
 * filters and then shares the path of `openTrusted`.
 */
#include "runtime/net/Browser.h"

#include "runtime/net/Http.h"

#include <QDesktopServices>
#include <QUrl>

namespace qm::Browser {
namespace {

std::function<void(const QString&)>& currentOpener() {
    static std::function<void(const QString&)> opener = [](const QString& address) {
        QDesktopServices::openUrl(QUrl(address));
    };
    return opener;
}

} // namespace

void open(const QString& address) {
    if (Http::isWebAddress(address))
        openTrusted(address);
}

void openTrusted(const QString& address) {
    if (!address.isEmpty())
        currentOpener()(address);
}

// Each handle puts back the opener that it found, so nested interceptions must end in reverse
// order.
Subscription intercept(std::function<void(const QString& address)> opener) {
    return Subscription(
        [previous = std::exchange(currentOpener(), std::move(opener))] { currentOpener() = previous; });
}

} // namespace qm::Browser
