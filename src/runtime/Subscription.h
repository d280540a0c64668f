#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace qm {

/// The handle of a callback: a listener, a timer, a tween or a network reply. Destroying or
/// overwriting it cancels the callback, so keep it as a member of whatever the callback uses.
/// It may be cancelled from inside the callback, and it may outlive the source.
class [[nodiscard]] Subscription {
public:
    /// What a source shares with the handle. The source clears `active` once it will call no more.
    struct Link {
        bool active = true;
        std::function<void()> unlink;
    };

    Subscription() = default;
    explicit Subscription(std::shared_ptr<Link> link) : _link(std::move(link)) {}
    /// A handle that runs `onCancel` once, when it is cancelled.
    explicit Subscription(std::function<void()> onCancel);
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { cancel(); }

    void cancel();
    /// Whether the callback may still be called: false once cancelled, or once a timeout has fired.
    bool active() const { return _link && _link->active; }

private:
    std::shared_ptr<Link> _link;
};

/// Subscriptions that end together: `_subscriptions += button->on(PRESS, ...)`.
class Subscriptions {
public:
    void operator+=(Subscription subscription);
    void clear();

private:
    std::vector<Subscription> _all;
};

} // namespace qm
