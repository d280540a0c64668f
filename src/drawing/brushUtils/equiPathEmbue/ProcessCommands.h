#pragma once

#include "drawing/brushUtils/equiPathEmbue/structures/CommandStructure.h"
#include "drawing/brushUtils/equiPathEmbue/structures/ProcessedStructure.h"
#include "drawing/brushUtils/equiPathEmbue/structures/SemiProcessedStructure.h"

namespace qm {

/// Resamples a stroke list at equal steps along the pen's whole travel, moves included.
class ProcessCommands {
public:
    /// The longest travel that is resampled, in steps.
    static constexpr double MAX_STEPS = 1'000'000;

    explicit ProcessCommands(CommandStructure input);

    /// Whether the spacing is positive and finite and covers the travel within `MAX_STEPS`.
    bool canWorkOutPoints(double spacing) const;
    /// No samples at all unless `canWorkOutPoints`.
    ProcessedStructure workOutPoints(double spacing) const;

private:
    CommandStructure _input;
    SemiProcessedStructure _measured;
};

} // namespace qm
