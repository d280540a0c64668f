#pragma once

#include "svg/core/SVGNode.h"

namespace qm {

/// A shape that is one outline of any length.
class SVGOutlineNode : public SVGNode {
public:
    using SVGNode::SVGNode;

protected:
    /// Whether the document can afford to read that much path data, or that many points.
    bool canRead(const QString& data);
    /// Makes the outline the node's command, filled by the node's `fill-rule`.
    void addOutline(GraphicsPath outline);
};

/// The node of a `path` element.
class SVGPathNode : public SVGOutlineNode {
public:
    using SVGOutlineNode::SVGOutlineNode;

protected:
    void generateGraphicsCommands() override;
};

} // namespace qm
