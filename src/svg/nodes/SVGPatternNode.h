#pragma once

#include "svg/core/SVGNode.h"

namespace qm {

/// A `pattern` element: never shown, but painted into a tile that fills the nodes that name it.
class SVGPatternNode : public SVGNode {
public:
    using SVGNode::SVGNode;

    /// The tile is opaque white under its content; `patternUnits` is not read.
    void beginPatternFill(SVGNode& node);
    /// The pattern at the end of the `href` chain, whose content makes the tile.
    SVGPatternNode& targetPattern();
    /// Makes the nodes that are filled with this pattern's content render again.
    void contentChanged();

protected:
    void drawNode() override { drawHidden(); }

private:
    /// Null for a size that no bitmap can have.
    QImage tile(QSizeF size);

    /// The last tile made of this pattern's content, and its size in units.
    QImage _tile;
    QSizeF _tileSize;
};

} // namespace qm
