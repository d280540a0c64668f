// The ids of the built-in hands that a generated folio can name as its default.
#pragma once

#include <QString>

namespace qm {

struct DefaultHand {
    static inline const QString NONE = QStringLiteral("default_nohand");
    static inline const QString RIGHT = QStringLiteral("default_right");
};

} // namespace qm
