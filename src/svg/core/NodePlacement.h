#pragma once

#include "svg/core/SVGSprite.h"

#include <QRectF>
#include <QTransform>

#include <optional>

namespace qm {

class SVGNode;

/// The sprites of one node and what places them: the matrix of its `transform`, its view box, the copy of the
/// node that masks it, and its filters.
class NodePlacement {
public:
    /// The roles that get a sprite of their own.
    struct OwnSprites {
        bool clip = false;
        bool draw = false;
        bool viewBox = false;
    };

    explicit NodePlacement(SVGNode& node) : _node(node) {}
    NodePlacement(const NodePlacement&) = delete;
    NodePlacement& operator=(const NodePlacement&) = delete;
    /// The sprites outlive the node in the picture, and forget it.
    ~NodePlacement();

    void createSprites(OwnSprites own);
    const SVGSpritePtr& top() const { return _top; }
    const SVGSpritePtr& clip() const { return _clip; }
    const SVGSpritePtr& draw() const { return _draw; }
    const SVGSpritePtr& viewBox() const { return _viewBox; }

    /// The identity, for the top sprite; the node then takes its position, and after that its `transform`.
    void resetTransform() { _top->setTransform({}); }
    /// Leaves the matrix alone for no text or an empty one.
    void applyTransform(const std::optional<QString>& transform);
    void shift(QPointF offset);
    /// The `transform` attributes from the nearest root down to the node, the outermost applying first.
    QTransform transformsFromRoot() const;
    std::optional<QRectF> getViewBox() const;
    void applyViewBox();

    /// What names the node's mask: its `mask`, else its `clip-path`; empty for none. It decides the mask
    /// and, for an image, the part of the picture that is kept.
    QString maskSource() const;
    /// The node that `maskSource` names, when it is registered.
    SVGNode* maskSourceNode() const;
    /// The node whose copy masks the node now.
    SVGNode* maskedBy() const { return _maskedBy; }
    void applyClipPathMask();
    void removeMask();
    void setupFilters();

private:
    SVGNode& _node;
    /// Four roles, each inside the one before or the same sprite as it.
    SVGSpritePtr _top, _clip, _draw, _viewBox;
    SVGNode* _maskedBy = nullptr;
};

} // namespace qm
