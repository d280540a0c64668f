#pragma once

#include "drawing/brushUtils/BrushProperties.h"
#include "drawing/brushUtils/equiPathEmbue/structures/ProcessedStructure.h"

#include <QPointF>

#include <optional>

namespace qm {

/// The styles that a brush value combines.
struct BrushStyle {
    explicit BrushStyle(int brush);

    /// Some samples are left out.
    bool patterned() const { return dotDash || stitch; }

    bool airfoil, serrated, wobbly, dotDash, stitch, zip, calligraphy, rainbow;
};

/// What a brush has worked out for one sample.
struct BrushStamp {
    QPointF place;
    /// Of the airfoil's dot.
    double radius = 0;
    /// The turn of the zipper tooth in degrees, if the sample has one.
    std::optional<double> toothRotation;
    /// From the sample's point to one end of the calligraphy nib.
    QPointF nibEdge;
    /// False in the gaps of a pattern.
    bool shown = true;
};

/// From a sample's point to one end of the calligraphy nib, for a stroke in the direction `theta` drawn
/// `width` wide, with the nib held at `angle`.
QPointF calligraphyNibEdge(double theta, double width, double angle);

/// One stamp for each sample, in the style of `settings.brush`.
std::vector<BrushStamp> placeStamps(const ProcessedStructure& samples, const BrushProperties& settings);

} // namespace qm
