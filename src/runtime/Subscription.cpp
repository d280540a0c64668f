/*
 * Ends callbacks through a link shared with their source, running `unlink` at most once per link.
 */
#include "runtime/Subscription.h"

#include <utility>

namespace qm {

Subscription::Subscription(std::function<void()> onCancel)
    : _link(std::make_shared<Link>(Link{.unlink = std::move(onCancel)})) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Holds the old link until the new one is in place, then cancels it on leaving the block.
        Subscription old(std::move(*this));
        _link = std::move(other._link);
    }
    return *this;
}

void Subscription::cancel() {
    // Emptying the handle first makes a repeated call harmless, even from within `unlink`.
    const auto link = std::move(_link);
    if (link && std::exchange(link->active, false) && link->unlink)
        link->unlink();
}

void Subscriptions::operator+=(Subscription subscription) {
    // Spent timeouts would otherwise pile up in a long-lived owner.
    if (_all.size() == _all.capacity())
        std::erase_if(_all, [](const Subscription& each) { return !each.active(); });
    _all.push_back(std::move(subscription));
}

void Subscriptions::clear() {
    // The list is already empty when the cancellations run.
    const auto ending = std::exchange(_all, {});
}

} // namespace qm
