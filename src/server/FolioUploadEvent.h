#pragma once

#include "runtime/EventDispatcher.h"

#include <QString>

namespace qm {

/// Whether the account's online storage holds a folio of the name that was looked up.
struct FolioUploadEvent {
    static constexpr Event<FolioUploadEvent> FOLIO_FOUND{"folio_found"};
    static constexpr Event<FolioUploadEvent> FOLIO_NOT_FOUND{"folio_not_found"};

    /// Of the folio that was found.
    QString folioId;
};

} // namespace qm
