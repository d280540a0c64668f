/*
 * Keeps the registrations in one global list, and delivers each message by walking it in order of
 * registration. A registration ends through its handle, by message, or when the bus is reset, and
 * all of these go through `forgetIf`.
 */
#include "bus/OrvelleBus.h"

#include <stdexcept>

namespace qm {
namespace {

constexpr quint32 FIRST_UNIQUE_ID = 1000;

struct Bus {
    std::vector<std::shared_ptr<OrvelleBusListener>> listeners;
    quint32 lastUsedUniqueID = FIRST_UNIQUE_ID;

    /// Dropping a handler may cancel further registrations, so the list is in order before any goes.
    template <class Predicate>
    void forgetIf(Predicate matches) {
        // Keeps the removed listeners alive until the function returns, when the list is whole
        // again.
        decltype(listeners) forgotten;
        std::erase_if(listeners, [&](const auto& listener) {
            if (!matches(*listener))
                return false;
            listener->link.active = false;
            forgotten.push_back(listener);
            return true;
        });
    }

    ~Bus() {
        forgetIf([](const OrvelleBusListener&) { return true; });
    }
};

Bus bus;

} // namespace

void OrvelleBus::init() {
    bus.forgetIf([](const OrvelleBusListener&) { return true; });
    bus.lastUsedUniqueID = FIRST_UNIQUE_ID;
}

Subscription OrvelleBus::add(OrvelleBusListener listener) {
    const auto added = std::make_shared<OrvelleBusListener>(std::move(listener));
    // Sweeps out whatever is already marked inactive, so the mark must be set before this is
    // called. It captures nothing, and so the listener does not own itself.
    added->link.unlink = [] {
        bus.forgetIf([](const OrvelleBusListener& each) { return !each.link.active; });
    };
    bus.listeners.push_back(added);
    return Subscription(std::shared_ptr<Subscription::Link>(added, &added->link));
}

void OrvelleBus::pass(std::string_view id, OrvelleBusAction action, const std::type_info& type,
                      const void* payload) {
    // By position, because handlers change the list.
    for (size_t place = 0; place < bus.listeners.size(); ++place) { // NOLINT(modernize-loop-convert)
        // This copy keeps the handler alive while it runs, even if it cancels itself.
        const auto listener = bus.listeners[place];
        if (listener->messageID != id || (listener->action != action && !listener->action.word.empty()))
            continue;
        // The handler gets an untyped pointer, so a mismatch has to be caught before the call.
        if (*listener->payloadType != type)
            throw std::logic_error(std::string(id) + " is declared with two payload types");
        listener->toExecute(payload);
    }
}

void OrvelleBus::remove(std::string_view id, const std::optional<HandlerIdentity>& handler) {
    bus.forgetIf([&](const OrvelleBusListener& listener) {
        return listener.messageID == id && (!handler || listener.identity == *handler);
    });
}

QString OrvelleBus::generateUniqueString(const QString& prefix) {
    return prefix + QString::number(++bus.lastUsedUniqueID);
}

} // namespace qm
