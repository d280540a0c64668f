#pragma once

#include <functional>
#include <type_traits>

namespace qm {

/// A handler of an event or a bus message, with the payload's type erased.
using ErasedHandler = std::function<void(const void* payload)>;

/// Wraps `callable(bound..., payload)`. A callable that does not want the payload may leave it out.
template <class Payload, class Callable, class... Bound>
ErasedHandler eraseHandler(Callable callable, Bound... bound) {
    return [callable = std::move(callable), bound...]([[maybe_unused]] const void* payload) mutable {
        if constexpr (std::is_invocable_v<Callable&, Bound...>)
            std::invoke(callable, bound...);
        else
            std::invoke(callable, bound..., *static_cast<const Payload*>(payload));
    };
}

} // namespace qm
