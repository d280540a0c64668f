#pragma once

#include "library/pictures/Drawing.h"

#include <QByteArray>

#include <optional>

namespace qm::library {

/// How the pictures of an artwork set are adjusted so that the sets look alike.
struct SetStyle {
    /// Applied to the width of every outline.
    double outlineScale = 1;
    /// For sets without colour: the fill of the spaces that the lines enclose.
    std::optional<QRgb> tint;
};

/// Flattens an SVG document of an artwork set. It reads the little that the sets use: groups, shapes, `use`,
/// transforms and plain paint attributes. Clips and masks, which only frame their icons, are passed over.
/// Throws `std::runtime_error` when the text is not XML or paints nothing.
Drawing readDrawing(const QByteArray& svg, const SetStyle& style);

} // namespace qm::library
