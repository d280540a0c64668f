#pragma once

#include "svg/core/SVGNode.h"

namespace qm {

class SVGViewer;

/// Paints one node's graphics commands into its draw sprite, and makes their stroke records.
class NodePainter {
public:
    enum class Records { Append, None };

    explicit NodePainter(SVGNode& node);

    /// Replaces what the node has painted before.
    void draw(const std::vector<shape::GraphicsCommand>& commands, Records records);

private:
    void paint(const shape::GraphicsCommand& command, const std::vector<GraphicsPath>& outlines);
    void record(GraphicsPath outline, const QTransform& toViewer);

    void nodeBeginFill();
    void beginSolidFill();
    void nodeBeginStroke();
    void nodeEndFill() { _graphics.endFill(); }
    LineStyle::Caps caps() const;
    LineStyle::Joins joins() const;
    /// The node that a url(#id) paint names, if it is there yet. This node renders again whenever that does.
    SVGNode* referTo(const QString& id);

    SVGNode& _node;
    SVGViewer& _viewer;
    Graphics& _graphics;
    bool _solidFill = false;
    double _lineWidth = 0;
    double _lineColour = 0;
    double _lineAlpha = 1;
};

} // namespace qm
