#pragma once

#include "drawing/brushUtils/equiPathEmbue/structures/ProcessBase.h"

#include <QPointF>

#include <optional>

namespace qm {

/// A stroke list with each command's points and length worked out.
struct SemiProcessedStructure : ProcessBase {
    struct Points {
        QPointF start;
        std::optional<QPointF> control; ///< curves only
        QPointF end;
    };

    std::vector<Points> points;

    int length() const { return static_cast<int>(points.size()); }
};

} // namespace qm
