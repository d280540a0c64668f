#pragma once

namespace qm {

/// One step along `href` references, alive while the node at its end is asked. A question may take only so
/// many steps in all, which cuts every cycle.
class HrefHop {
public:
    /// The steps of the question under way.
    struct Chain {
        int open = 0;
        int taken = 0;
    };

    explicit HrefHop(Chain& chain) : _chain(chain) {
        ++_chain.open;
        ++_chain.taken;
    }
    HrefHop(const HrefHop&) = delete;
    HrefHop& operator=(const HrefHop&) = delete;
    ~HrefHop() {
        if (--_chain.open == 0)
            _chain.taken = 0;
    }

    bool allowed() const { return _chain.taken <= MAX_HOPS; }

private:
    static constexpr int MAX_HOPS = 64;

    Chain& _chain;
};

} // namespace qm
