#pragma once

#include "runtime/display/paint/MaskCoverage.h"

namespace qm {

/// The pixels that a display object keeps from one frame to the next.
struct RenderCache {
    /// The object's content with its filters and colour transform, before any mask.
    QImage image;
    /// Where the image lay, and under which transform and revision it was painted.
    QRect area;
    QTransform transform;
    quint64 revision = 0;

    MaskCoverage coverage;
};

} // namespace qm
