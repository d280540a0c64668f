#pragma once

#include "runtime/display/Sprite.h"

namespace qm {

class SVGNode;

/// A sprite that knows the node it belongs to.
class SVGSprite : public Sprite {
public:
    explicit SVGSprite(SVGNode* node) : svgNode(node) {}

    /// Null once the node is gone: a picture outlives its document.
    SVGNode* svgNode;
};

using SVGSpritePtr = std::shared_ptr<SVGSprite>;

} // namespace qm
