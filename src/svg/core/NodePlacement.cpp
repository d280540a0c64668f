/*
 * Turns a node's attributes into the state of its nested sprites. `createSprites` has to run
 * before anything that writes to a sprite. The `transform` then lands on the top sprite, the mask
 * on the clip sprite, offset and blur on the draw sprite, and the view box matrix on the innermost
 * one, or with the root object if the node is a root. `_maskedBy` carries over between calls, so a
 * mask is copied again only when the reference leads to another node.
 */
#include "svg/core/NodePlacement.h"

#include "svg/nodes/EffectNodes.h"
#include "svg/nodes/SVGPathNode.h"
#include "svg/nodes/SVGSVGNode.h"
#include "svg/nodes/StructuralNodes.h"
#include "svg/utils/SVGUnits.h"
#include "svg/utils/TransformParser.h"

namespace qm {

NodePlacement::~NodePlacement() {
    // Roles may share a sprite, which is then cleared more than once, and all are null if none
    // were created.
    for (SVGSprite* sprite : {_top.get(), _clip.get(), _draw.get(), _viewBox.get()}) {
        if (sprite)
            sprite->svgNode = nullptr;
    }
}

void NodePlacement::createSprites(OwnSprites own) {
    // A role without its own sprite reuses the one before it: with `draw` alone, clip is the top
    // sprite and view box is the draw sprite.
    _top = std::make_shared<SVGSprite>(&_node);
    _clip = own.clip ? _top->add<SVGSprite>(&_node) : _top;
    _draw = own.draw ? _clip->add<SVGSprite>(&_node) : _clip;
    _viewBox = own.viewBox ? _draw->add<SVGSprite>(&_node) : _draw;
}

void NodePlacement::applyTransform(const std::optional<QString>& transform) {
    if (transform && !transform->isEmpty())
        _top->setTransform(TransformParser::parseTransform(*transform));
}

void NodePlacement::shift(QPointF offset) {
    // The offset adds to the present position, so a second call moves the sprite further.
    if (!offset.isNull())
        _draw->setPosition(_draw->position() + offset);
}

QTransform NodePlacement::transformsFromRoot() const {
    QTransform matrix;
    // The nearest root's own `transform` is still included before the walk ends.
    for (const SVGNode* node = &_node; node; node = node == node->svgRoot() ? nullptr : node->svgParent()) {
        if (const auto transform = node->getAttribute(u"transform"))
            matrix = TransformParser::parseTransform(*transform) * matrix;
    }
    return matrix;
}

std::optional<QRectF> NodePlacement::getViewBox() const {
    const auto text = _node.getAttribute(u"viewBox");
    return text ? std::optional(TransformParser::parseViewBox(*text)) : std::nullopt;
}

void NodePlacement::applyViewBox() {
    const auto viewBox = getViewBox();
    if (!viewBox)
        return;
    const QTransform matrix =
        TransformParser::viewBoxMatrix(*viewBox, {_node.getWidth(), _node.getHeight()},
                                       _node.getAttribute(u"preserveAspectRatio").value_or(QString()));
    if (_node.svgRoot() == &_node)
        _node.svgRoot()->setViewBoxMatrix(matrix);
    else
        _viewBox->setTransform(matrix);
}

QString NodePlacement::maskSource() const {
    QString source = _node.getStyleOrAttr(u"mask").value_or(QString());
    return source.isEmpty() ? _node.getStyleOrAttr(u"clip-path").value_or(QString()) : source;
}

SVGNode* NodePlacement::maskSourceNode() const {
    const auto id = SVGUnits::paddedReferencedId(maskSource());
    return id ? _node.svgRoot()->getNode(*id) : nullptr;
}

// A source that is not registered yet is not waited for: stored folios hold no records of such a mask.
void NodePlacement::applyClipPathMask() {
    const QString source = maskSource();
    if (source.isEmpty())
        return removeMask();
    const auto id = SVGUnits::paddedReferencedId(source);
    // A source that is no reference keeps the present mask, since `named` then equals `_maskedBy`.
    // An id that is not registered gives null and drops it.
    SVGNode* named = id ? _node.svgRoot()->getNode(*id) : _maskedBy;
    if (named == _maskedBy)
        return;

    removeMask();
    if (!named)
        return;
    // Noted before the copy is made, so a node that yields no copy is not tried again at the next
    // call.
    _maskedBy = named;
    SVGNode* copy = _node.copyToHold(*named);
    if (!copy)
        return;
    _node.addSVGChildMask(*copy);
    _clip->setMask(copy->topSprite());
    _clip->setCacheAsBitmap(true);
    if (_node.as<SVGPathNode>() || _node.as<SVGGroupNode>())
        copy->topSprite()->setCacheAsBitmap(true);
}

void NodePlacement::removeMask() {
    const DisplayObjectPtr mask = _clip->mask();
    if (!mask || _clip == _top)
        return;
    mask->removeFromParent();
    _clip->setMask(nullptr);
    _maskedBy = nullptr;
}

void NodePlacement::setupFilters() {
    const auto id = SVGUnits::referencedId(_node.getStyleOrAttr(u"filter").value_or(QString()));
    SVGNode* named = id ? _node.svgRoot()->getNode(*id) : nullptr;
    const auto* filter = named ? named->as<SVGFilterNode>() : nullptr;
    if (!filter)
        return;

    // The blur comes scaled by the node's transforms, and the display will scale it by them once more.
    const QTransform matrix = transformsFromRoot();
    std::vector<Filter> filters;
    for (BlurFilter blur : filter->getFilters(_node)) {
        // Each hypot is the scale along one axis: under scale(2) a blur of 6 becomes 3, which the
        // display doubles again. A scale of zero gives infinity or NaN, and the check below drops
        // that blur.
        blur.blurX = std::abs(blur.blurX) / std::hypot(matrix.m11(), matrix.m12());
        blur.blurY = std::abs(blur.blurY) / std::hypot(matrix.m21(), matrix.m22());
        if (std::isfinite(blur.blurX + blur.blurY))
            filters.emplace_back(blur);
    }
    _draw->setFilters(std::move(filters));
}

} // namespace qm
