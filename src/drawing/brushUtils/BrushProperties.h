#pragma once

#include "drawing/brushUtils/equiPathEmbue/structures/enums/Brush.h"

#include <limits>

namespace qm {

class ElementProperties;

/// An element's brush settings, as handed to the stroke plotter and the brush engine.
struct BrushProperties {
    static constexpr double UNSET = std::numeric_limits<double>::quiet_NaN();

    BrushProperties() = default;
    explicit BrushProperties(const ElementProperties& record);

    /// Writes the settings back into a record.
    void copyProperties(ElementProperties& record) const;

    int brush = Brush::NORMAL;
    double airfoil_yhalf = UNSET;
    double airfoil_tmax = UNSET;
    double calligraphy_amplitude = UNSET;
    double calligraphy_edge_curve = UNSET; ///< Has no counterpart in the element record.
    double calligraphy_angle = UNSET;
    double shake = UNSET;
    double wobbly_freq = UNSET;
    double serrated_freq = UNSET;
    bool if_dots = true;
    int space = 0;
    int dash = 0;
    int dot = 0;
    double theScale = UNSET;
};

} // namespace qm
