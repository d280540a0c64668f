/*
 * Carries the brush settings between an element record and the brush engine, with one field list
 * serving both directions so that they cannot drift apart.
 */
#include "drawing/brushUtils/BrushProperties.h"

#include "drawing/element/ElementProperties.h"

namespace qm {
namespace {

// Leaves out calligraphy_edge_curve, so settings built from a record keep it UNSET. A field added
// to both types must be added here too.
void copyBrushFields(const auto& from, auto& to) {
    to.brush = from.brush;
    to.airfoil_yhalf = from.airfoil_yhalf;
    to.airfoil_tmax = from.airfoil_tmax;
    to.calligraphy_amplitude = from.calligraphy_amplitude;
    to.calligraphy_angle = from.calligraphy_angle;
    to.shake = from.shake;
    to.wobbly_freq = from.wobbly_freq;
    to.serrated_freq = from.serrated_freq;
    to.if_dots = from.if_dots;
    to.space = from.space;
    to.dash = from.dash;
    to.dot = from.dot;
    to.theScale = from.theScale;
}

} // namespace

BrushProperties::BrushProperties(const ElementProperties& record) {
    copyBrushFields(record, *this);
}

void BrushProperties::copyProperties(ElementProperties& record) const {
    copyBrushFields(*this, record);
}

} // namespace qm
