// The elements that change how others are painted.
#pragma once

#include "svg/core/SVGNode.h"

namespace qm {

/// Never shown. A copy of it masks each node that names it, by the silhouette of its shapes: their colours
/// and opacities play no part.
class SVGMaskNode : public SVGNode {
public:
    using SVGNode::SVGNode;

protected:
    void draw() override { topSprite()->setVisible(false); }
};

/// Clips exactly as a mask does.
class SVGClipPathNode : public SVGMaskNode {
public:
    using SVGMaskNode::SVGMaskNode;
};

/// Of all filter primitives the engine knows the Gaussian blur.
class SVGFilterNode : public SVGNode {
public:
    using SVGNode::SVGNode;

    /// None or one, in the units of the node's root.
    std::vector<BlurFilter> getFilters(const SVGNode& objectToFilter) const;
};

} // namespace qm
