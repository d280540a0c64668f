// For key-value stores whose loss must not stop what the user is doing.
#pragma once

#include "common/ui/utilities/SupportLog.h"
#include "runtime/storage/KeyValueStore.h"

namespace qm::StoreUtilities {

/// Writes the store. A failure goes to the support log and no further.
inline void flushOrReport(const KeyValueStore& store, const SupportLog::Reporter& reporter) {
    try {
        store.flush();
    } catch (const FileError& error) {
        SupportLog::report(reporter, error.what(), LogLevel::CaughtError);
    }
}

} // namespace qm::StoreUtilities
