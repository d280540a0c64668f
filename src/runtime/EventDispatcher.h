#pragma once

#include "runtime/Handler.h"
#include "runtime/Subscription.h"

#include <string_view>
#include <typeinfo>

namespace qm {

/// Names an event and the type of its payload: `static constexpr Event<> ALL_DONE{"all_done"};`
template <class Payload = void>
struct Event {
    std::string_view name;
};

/// How far a load or a transfer has come. `total` is 0 while it is unknown.
struct Progress {
    double loaded = 0;
    double total = 0;
};

/// The base of everything that raises events. Handlers run at once, in the order of subscription.
/// One added during a dispatch waits for the next; one cancelled during it is not called.
class EventDispatcher {
public:
    static constexpr Event<> COMPLETE{"complete"};
    static constexpr Event<Progress> PROGRESS{"progress"};

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    /// The handler takes the payload, or nothing.
    template <class Payload, class Callable>
    Subscription on(Event<Payload> event, Callable handler) {
        return subscribe(event.name, typeid(Payload), eraseHandler<Payload>(std::move(handler)));
    }

    template <class Payload, class Object, class Method>
    Subscription on(Event<Payload> event, Object* object, Method method) {
        return subscribe(event.name, typeid(Payload), eraseHandler<Payload>(method, object));
    }

    void dispatch(Event<> event) { deliver(event.name, typeid(void), nullptr); }

    template <class Payload>
    void dispatch(Event<Payload> event, const std::type_identity_t<Payload>& payload) {
        deliver(event.name, typeid(Payload), &payload);
    }

protected:
    /// Called before handlers run. An object with shared ownership uses it to outlive them.
    virtual void aboutToDeliver() {}

private:
    struct Slot;

    Subscription subscribe(std::string_view name, const std::type_info& type, ErasedHandler handler);
    void deliver(std::string_view name, const std::type_info& type, const void* payload);

    std::vector<std::shared_ptr<Slot>> _slots;
};

} // namespace qm
