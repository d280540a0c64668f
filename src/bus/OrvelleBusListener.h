#pragma once

#include "bus/OrvelleBusAction.h"
#include "runtime/Handler.h"
#include "runtime/Subscription.h"

#include <array>
#include <bit>
#include <cstdint>
#include <typeinfo>

namespace qm {

/// Tells handlers apart: the same operation of the same object. A lambda has none.
struct HandlerIdentity {
    const void* object = nullptr;
    std::array<std::uintptr_t, 2> method{};

    template <class Object, class Method>
    static HandlerIdentity of(const Object* object, Method method) {
        return {object, std::bit_cast<decltype(HandlerIdentity::method)>(method)};
    }

    bool operator==(const HandlerIdentity&) const = default;
};

/// One registration on the bus.
struct OrvelleBusListener {
    std::string_view messageID;
    OrvelleBusAction action;
    ErasedHandler toExecute;
    HandlerIdentity identity;
    const std::type_info* payloadType = nullptr;
    Subscription::Link link;
};

} // namespace qm
