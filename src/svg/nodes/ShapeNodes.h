// The basic shapes. Their lengths drop units, and take percentages of the parent's size.
#pragma once

#include "svg/nodes/SVGPathNode.h"

namespace qm {

/// Drawn from (0, 0): its `x` and `y` move its draw sprite.
class SVGRectNode : public SVGNode {
public:
    using SVGNode::SVGNode;

protected:
    void generateGraphicsCommands() override;
};

class SVGCircleNode : public SVGNode {
public:
    using SVGNode::SVGNode;

    /// The top-left corner of its box.
    QPointF getCircleXY() const;

protected:
    void generateGraphicsCommands() override;

private:
    shape::Circle circle() const;
};

class SVGEllipseNode : public SVGNode {
public:
    using SVGNode::SVGNode;

    /// The top-left corner of its box.
    QPointF getEllipseXY() const { return box().topLeft(); }

protected:
    void generateGraphicsCommands() override;

private:
    QRectF box() const;
};

class SVGLineNode : public SVGNode {
public:
    using SVGNode::SVGNode;

protected:
    void generateGraphicsCommands() override;
};

class SVGPolylineNode : public SVGOutlineNode {
public:
    using SVGOutlineNode::SVGOutlineNode;

protected:
    void generateGraphicsCommands() override;
    virtual bool isClosed() const { return false; }
};

class SVGPolygonNode : public SVGPolylineNode {
public:
    using SVGPolylineNode::SVGPolylineNode;

protected:
    bool isClosed() const override { return true; }
};

} // namespace qm
