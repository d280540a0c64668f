#pragma once

#include "runtime/display/GraphicsPath.h"

namespace qm {

/// One outline of a picture, for the drawing hand to follow.
struct StrokeRecord {
    /// In the viewer's coordinates. Malformed documents can put NaN or infinities here.
    GraphicsPath path;
    /// In the shape's own units, not scaled by any transform: stored folios are revealed by it.
    /// 0 for a shape without a stroke; NaN for an unreadable width.
    double lineWidth = 0;
    /// 0xRRGGBB.
    double lineColour = 0;
    double lineAlpha = 1;
};

} // namespace qm
