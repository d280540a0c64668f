#pragma once

#include "runtime/time/Clock.h"

namespace qm {

/// The current time in milliseconds, wrapped to 32 bits: where the ids of elements and hands come from.
inline quint32 timeBasedID() {
    return static_cast<quint32>(Clock::date().toMSecsSinceEpoch());
}

} // namespace qm
