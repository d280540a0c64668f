#pragma once

#include "bus/OrvelleBus.h"

namespace qm {

/// A bus message and its payload, handed to a dialog that tells it later without knowing what it means.
class PendingMessage {
public:
    /// Stands for no message.
    PendingMessage() = default;
    PendingMessage(Message<> message) : _tell([message] { OrvelleBus::tell(message); }) {}

    template <class Payload>
    PendingMessage(Message<Payload> message, std::type_identity_t<Payload> data)
        : _tell([message, data = std::move(data)] { OrvelleBus::tell(message, data); }) {}

    explicit operator bool() const { return _tell != nullptr; }

    /// Does nothing when there is no message.
    void tell() const {
        if (_tell)
            _tell();
    }

private:
    std::function<void()> _tell;
};

} // namespace qm
