#include "svg/nodes/SVGPathNode.h"

#include "svg/core/SVGDocument.h"
#include "svg/utils/PathBuilder.h"

namespace qm {

bool SVGOutlineNode::canRead(const QString& data) {
    // At worst, in a run of short arcs. What the outline really takes is spent when it is drawn.
    constexpr double BYTES_PER_CHARACTER = 80;
    return data.size() * BYTES_PER_CHARACTER <= document.budget.bytesLeft();
}

void SVGOutlineNode::addOutline(GraphicsPath outline) {
    outline.winding = getStyleOrAttr(u"fill-rule") == u"evenodd" ? Winding::EvenOdd : Winding::NonZero;
    document.budget.spend(static_cast<double>(outline.data.capacity() * sizeof(double)));
    _graphicsCommands.emplace_back(shape::Path{std::make_shared<GraphicsPath>(std::move(outline))});
}

void SVGPathNode::generateGraphicsCommands() {
    _graphicsCommands.clear();
    if (const auto data = getAttribute(u"d"); data && canRead(*data))
        addOutline(PathBuilder::build(*data, _bounds));
}

} // namespace qm
