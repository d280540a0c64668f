#pragma once

#include "runtime/EventDispatcher.h"

namespace qm {

/// How an online save ended.
struct UploadEvent {
    static constexpr Event<UploadEvent> COMPLETE{"complete"};
    static constexpr Event<UploadEvent> FAILED{"failed"};

    Event<UploadEvent> type;
    bool bubbles = false;
    bool cancelable = false;
};

} // namespace qm
