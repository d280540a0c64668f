#pragma once

#include <string_view>

namespace qm {

/// The word that qualifies a bus message. The empty word, as a listener's filter, hears every action.
struct OrvelleBusAction {
    std::string_view word;

    static const OrvelleBusAction ACTION_COMPLETE;
    static const OrvelleBusAction ACTION_PROGRESS;
    static const OrvelleBusAction ACTION_ERROR;

    bool operator==(const OrvelleBusAction&) const = default;
};

inline constexpr OrvelleBusAction OrvelleBusAction::ACTION_COMPLETE{"complete"};
inline constexpr OrvelleBusAction OrvelleBusAction::ACTION_PROGRESS{"progress"};
inline constexpr OrvelleBusAction OrvelleBusAction::ACTION_ERROR{"error"};

} // namespace qm
