// A node's transform, view box, mask and filters.
#include "svg/nodes/EffectNodes.h"
#include "svg/nodes/SVGPathNode.h"
#include "svg/nodes/SVGSVGNode.h"
#include "svg/nodes/StructuralNodes.h"
#include "svg/utils/SVGUnits.h"

namespace qm {

void SVGNode::transformNode() {
    // The old matrix goes first, so a node whose `transform` was taken away does not keep it.
    topSprite->setTransform({});
    loadAttribute(u"x");
    loadAttribute(u"y");
    // Has to follow `x` and `y`, which set the position outright and would wipe out the offset.
    if (const QPointF offset = positionOffset(); !offset.isNull())
        drawSprite->setPosition(drawSprite->position() + offset);
    loadAttribute(u"rotate");
    if (const auto transform = getAttribute(u"transform"); transform && !transform->isEmpty())
        topSprite->setTransform(parseTransform(*transform));
}

// Counts the root's own transform and stops there, so whatever the root is placed in plays no
// part.
QTransform SVGNode::transformsFromRoot() const {
    QTransform matrix;
    for (const SVGNode* node = this; node; node = node == node->svgRoot ? nullptr : node->_svgParent) {
        if (const auto transform = node->getAttribute(u"transform"))
            matrix = parseTransform(*transform) * matrix;
    }
    return matrix;
}

std::optional<QRectF> SVGNode::getViewBox() const {
    const auto text = getAttribute(u"viewBox");
    return text ? std::optional(TransformParser::parseViewBox(*text)) : std::nullopt;
}

void SVGNode::applyViewBox() {
    const auto viewBox = getViewBox();
    if (!viewBox)
        return;
    const QTransform matrix = TransformParser::viewBoxMatrix(
        *viewBox, {getWidth(), getHeight()}, getAttribute(u"preserveAspectRatio").value_or(QString()));
    // The root passes its matrix on through its own method; any other node puts it on the sprite
    // that holds its children.
    if (svgRoot == this)
        svgRoot->setViewBoxMatrix(matrix);
    else
        viewBoxSprite->setTransform(matrix);
}

// A source that is not registered yet is not waited for: stored folios hold no records of such a mask.
void SVGNode::applyClipPathMask() {
    // `mask` wins over `clip-path`, which is read only if the first is empty.
    QString source = getStyleOrAttr(u"mask").value_or(QString());
    if (source.isEmpty())
        source = getStyleOrAttr(u"clip-path").value_or(QString());
    if (source.isEmpty())
        return removeMask();
    const auto id = SVGUnits::paddedReferencedId(source);
    // A source without a readable id takes the value of the current mask, so the test below leaves
    // everything as it is. The same test spares a redrawn node a new copy when it still names the
    // same mask.
    SVGNode* named = id ? svgRoot->getNode(*id) : svgClipPathMask;
    if (named == svgClipPathMask)
        return;

    removeMask();
    if (!named)
        return;
    // Set after `removeMask`, which clears it, and before the copy is tried: a copy that is
    // refused is not tried again at every render step.
    svgClipPathMask = named;
    SVGNode* copy = copyToHold(*named);
    if (!copy)
        return;
    copy->isMask = true;
    addSVGChildMask(*copy);
    clipSprite->setMask(copy->topSprite);
    clipSprite->setCacheAsBitmap(true);
    if (as<SVGPathNode>() || as<SVGGroupNode>())
        copy->topSprite->setCacheAsBitmap(true);
}

void SVGNode::removeMask() {
    const DisplayObjectPtr mask = clipSprite->mask();
    if (!mask || clipSprite == topSprite)
        return;
    // The mask's sprite is a child of the top sprite, so it has to leave the display too, or it
    // would stay there as an ordinary child.
    mask->removeFromParent();
    clipSprite->setMask(nullptr);
    svgClipPathMask = nullptr;
}

void SVGNode::setupFilters() {
    const auto id = SVGUnits::referencedId(getStyleOrAttr(u"filter").value_or(QString()));
    SVGNode* named = id ? svgRoot->getNode(*id) : nullptr;
    const auto* filter = named ? named->as<SVGFilterNode>() : nullptr;
    // With no usable filter the sprite keeps the filters it has.
    if (!filter)
        return;

    // The blur comes scaled by the node's transforms, and the display will scale it by them once more.
    const QTransform matrix = transformsFromRoot();
    std::vector<Filter> filters;
    for (BlurFilter blur : filter->getFilters(*this)) {
        // The length of each matrix row is the scale along that axis. At a scale of 2, a deviation
        // of 2 arrives as 2 * 2 * 1.5 = 6 and is set as 3.
        blur.blurX = std::abs(blur.blurX) / std::hypot(matrix.m11(), matrix.m12());
        blur.blurY = std::abs(blur.blurY) / std::hypot(matrix.m21(), matrix.m22());
        // A scale of 0 divides 0 by 0, and that blur is left out.
        if (std::isfinite(blur.blurX + blur.blurY))
            filters.emplace_back(blur);
    }
    drawSprite->setFilters(std::move(filters));
}

} // namespace qm
