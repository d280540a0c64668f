/*
 * Keeps handlers in slots and calls those whose event name and payload type both match. Each slot
 * is shared with its subscription, which marks it inactive on cancelling and then has it removed.
 */
#include "runtime/EventDispatcher.h"

namespace qm {

struct EventDispatcher::Slot {
    // Not a copy, so the characters must outlive the slot, as a literal's do.
    std::string_view name;
    const std::type_info* type;
    ErasedHandler handler;
    Subscription::Link link;
};

EventDispatcher::~EventDispatcher() {
    // A subscription that outlives the dispatcher then skips `unlink`, which would use a dangling
    // `this`.
    for (const auto& slot : _slots)
        slot->link.active = false;
}

Subscription EventDispatcher::subscribe(std::string_view name, const std::type_info& type,
                                        ErasedHandler handler) {
    const auto slot = std::make_shared<Slot>(Slot{name, &type, std::move(handler)});
    slot->link.unlink = [this] {
        std::erase_if(_slots, [](const auto& each) { return !each->link.active; });
    };
    _slots.push_back(slot);
    return Subscription(std::shared_ptr<Subscription::Link>(slot, &slot->link));
}

void EventDispatcher::deliver(std::string_view name, const std::type_info& type, const void* payload) {
    // A copy, because handlers may subscribe or cancel and so change `_slots` during the loop.
    std::vector<std::shared_ptr<Slot>> due;
    for (const auto& slot : _slots) {
        if (slot->name == name && *slot->type == type)
            due.push_back(slot);
    }
    if (due.empty())
        return;

    aboutToDeliver();
    // A handler may destroy this dispatcher, so nothing below touches it.
    for (const auto& slot : due) {
        if (slot->link.active)
            slot->handler(payload);
    }
}

} // namespace qm
