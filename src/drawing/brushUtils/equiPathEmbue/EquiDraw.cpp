/*
 * Resamples the stroke list once, on construction, and keeps the result for the derived brushes.
 */
#include "drawing/brushUtils/equiPathEmbue/EquiDraw.h"

#include "common/ui/utilities/SupportLog.h"
#include "drawing/brushUtils/equiPathEmbue/ProcessCommands.h"

namespace qm {

EquiDraw::EquiDraw(SpritePtr scope, CommandStructure input, const BrushProperties& settings)
    : _scope(std::move(scope)), _brushProperties(settings) {
    const ProcessCommands walk(std::move(input));
    // An UNSET scale makes the spacing NaN, which fails here too; workOutPoints repeats the check
    // and returns no samples.
    if (!walk.canWorkOutPoints(spacing())) {
        SupportLog::report("drawing.brushUtils.equiPathEmbue::EquiDraw",
                           "the strokes cannot be sampled at this scale", LogLevel::InvalidContent);
    }
    _processedStructure = walk.workOutPoints(spacing());
    // Copies omits, so it has to follow the resampling.
    _processedStructure.populateSectionTotal();
}

} // namespace qm
