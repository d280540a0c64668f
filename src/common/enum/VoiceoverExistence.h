// The values of a folio's `voiceOver` attribute.
#pragma once

#include <QString>

namespace qm {

struct VoiceoverExistence {
    static inline const QString NONE = QStringLiteral("");
    static inline const QString EXISTS = QStringLiteral("exists");
};

} // namespace qm
