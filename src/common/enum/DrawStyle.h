// The `drawStyle` that generated folios give their elements.
#pragma once

#include <QString>

namespace qm {

struct DrawStyle {
    /// Drawn stroke by stroke in place.
    static inline const QString NORMAL = QStringLiteral("draw_style_normal");
};

} // namespace qm
