#pragma once

#include "runtime/display/Graphics.h"
#include "svg/core/GraphicsCommand.h"

namespace qm {

class SVGNode;
class SVGViewer;

/// Paints one node's graphics commands into its draw sprite, and makes their stroke records. It keeps the
/// paint state that the set-up of each item leaves for the next step.
class NodePainter {
public:
    enum class Records { Append, None };

    explicit NodePainter(SVGNode& node);
    NodePainter(const NodePainter&) = delete;
    NodePainter& operator=(const NodePainter&) = delete;

    /// Replaces what the node has painted before.
    void draw(const std::vector<shape::GraphicsCommand>& commands, Records records);
    /// Whether a fill has ever been set up; nothing depends on it.
    bool hasFill() const { return _hasFill; }

private:
    void paint(const shape::GraphicsCommand& command, const std::vector<GraphicsPath>& outlines);
    void record(GraphicsPath outline, const QTransform& toViewer);

    void nodeBeginFill();
    void beginSolidFill();
    void nodeBeginStroke();
    void nodeEndFill() { _graphics->endFill(); }
    LineStyle::Caps caps() const;
    LineStyle::Joins joins() const;
    /// The node that a url(#id) paint names, if it is there yet. This node renders again whenever that does.
    SVGNode* referTo(const QString& id);

    SVGNode& _node;
    SVGViewer& _viewer;
    /// The draw sprite's, while a `draw` runs.
    Graphics* _graphics = nullptr;
    bool _hasFill = false;
    bool _solidFill = false;
    double _lineWidth = 0;
    double _lineColour = 0;
    double _lineAlpha = 1;
};

} // namespace qm
