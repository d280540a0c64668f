#pragma once

#include "bus/Message.h"
#include "bus/OrvelleBusListener.h"

#include <QString>

#include <optional>

namespace qm {

/// The one synchronous message bus through which managers, pages and dialogs talk.
///
/// `tell` walks the live list of registrations: one added during a pass is called in that pass, and
/// removing one at or before the current place makes the pass skip the next. The bus catches nothing.
class OrvelleBus {
public:
    /// Drops every registration.
    static void init();

    /// The handler takes the payload, or nothing. Cancelling the handle forgets this registration.
    template <class Payload, class Object, class Method>
    requires std::is_member_function_pointer_v<Method>
    static Subscription listen(Message<Payload> message, Object* object, Method method,
                               OrvelleBusAction action = {}) {
        return add({message.id, action, eraseHandler<Payload>(method, object),
                    HandlerIdentity::of(object, method), &typeid(Payload)});
    }

    template <class Payload, class Callable>
    static Subscription listen(Message<Payload> message, Callable handler, OrvelleBusAction action = {}) {
        return add({message.id, action, eraseHandler<Payload>(std::move(handler)), {}, &typeid(Payload)});
    }

    /// Without a payload, handlers get the type's empty value.
    template <class Payload>
    static void tell(Message<Payload> message, OrvelleBusAction action = {}) {
        if constexpr (std::is_void_v<Payload>)
            pass(message.id, action, typeid(void), nullptr);
        else
            tell(message, action, Payload{});
    }

    template <class Payload>
    static void tell(Message<Payload> message, std::type_identity_t<Payload> payload) {
        tell(message, OrvelleBusAction{}, std::move(payload));
    }

    /// The payload is copied, so it outlives a teller that a handler destroys.
    template <class Payload>
    static void tell(Message<Payload> message, OrvelleBusAction action,
                     const std::type_identity_t<Payload> payload) {
        pass(message.id, action, typeid(Payload), &payload);
    }

    /// Removes every registration of the message.
    template <class Payload>
    static void forget(Message<Payload> message) {
        remove(message.id, std::nullopt);
    }

    /// Removes every registration of the message with that handler.
    template <class Payload, class Object, class Method>
    static void forget(Message<Payload> message, Object* object, Method method) {
        remove(message.id, HandlerIdentity::of(object, method));
    }

    /// The prefix and a counter that starts at 1001.
    static QString generateUniqueString(const QString& prefix);

private:
    static Subscription add(OrvelleBusListener listener);
    static void pass(std::string_view id, OrvelleBusAction action, const std::type_info& type,
                     const void* payload);
    static void remove(std::string_view id, const std::optional<HandlerIdentity>& handler);
};

} // namespace qm
