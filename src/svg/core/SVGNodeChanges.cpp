// What a change of an attribute or a style sets in motion.
#include "svg/nodes/EffectNodes.h"
#include "svg/nodes/SVGSVGNode.h"
#include "svg/nodes/SVGTextNode.h"
#include "svg/nodes/StructuralNodes.h"

namespace qm {
namespace {

// A change of one of these is answered on the spot by `transformNode` and `applyViewBox`;
// `invalidateAttribute` puts it off to the queue instead, but neither way draws the shapes again.
bool isPlacement(QStringView name) {
    return name == u"transform" || name == u"viewBox" || name == u"x" || name == u"y" || name == u"rotate";
}

bool isPointerHandler(QStringView name) {
    static constexpr std::array<QStringView, 6> HANDLERS{u"onclick",    u"onmousedown", u"onmousemove",
                                                         u"onmouseout", u"onmouseover", u"onmouseup"};
    return std::ranges::find(HANDLERS, name) != HANDLERS.end();
}

// A whole `style` is searched as text, so `visibility:visible` counts as much as
// `visibility:hidden`. `setStyle` passes the property's own name, and then the name alone decides.
bool showsOrHides(const QString& name, const QString& value) {
    if (name == u"style")
        return value.contains(u"visibility") || value.contains(u"display");
    return name == u"display" || name == u"visibility";
}

// `INVALID_ATTR_NONE` means that no light update will do, and `invalidateAttribute` then falls
// back to a full render step.
unsigned lightUpdateFor(QStringView name) {
    if (isPlacement(name) || name == u"motion")
        return SVGNode::INVALID_ATTR_TRANSFORM;
    if (name == u"opacity")
        return SVGNode::INVALID_ATTR_OPACITY;
    if (name == u"visibility")
        return SVGNode::INVALID_ATTR_VISIBILITY;
    return name == u"display" ? SVGNode::INVALID_ATTR_DISPLAY : SVGNode::INVALID_ATTR_NONE;
}

} // namespace

void SVGNode::setAttribute(const QString& name, const QString& value, const QString& namespaceUri) {
    if (name == u"style") {
        _xml.setAttribute(name, value);
        // The lookup reads the style from the XML, so the attribute is written before this and the
        // change is handled after it.
        _lookup.parseStyle(_xml, document.budget);
    }
    if (namespaceUri.isEmpty())
        _xml.setAttribute(name, value);
    else
        _xml.setAttribute(namespaceUri, name, value);
    handleAttrChange(name, value, namespaceUri);
}

// Changes one property inside the `style` text and parses the result again. The handler gets the
// property's name, not `style`, so setting `x` here moves the node just as the attribute would.
void SVGNode::setStyle(const QString& name, const QString& value) {
    _xml.setAttribute("style", _lookup.styleWith(name, value));
    _lookup.parseStyle(_xml, document.budget);
    handleAttrChange(name, value, {});
}

void SVGNode::handleAttrChange(const QString& name, const QString& value, const QString& /*namespaceUri*/) {
    if (!topSprite())
        return;
    if (isPointerHandler(name)) {
        attachEventListeners();
    } else if (isPlacement(name)) {
        transformNode();
        applyViewBox();
    } else if (name == u"pointer-events") {
        topSprite()->setPointerEnabled(value != u"none");
    } else {
        // This queues the node alone. Children draw in steps of their own, so they are queued
        // apart where the change can reach them.
        invalidateDisplay();
        if (showsOrHides(name, value) || as<SVGGroupNode>() || as<SVGTextNode>())
            invalidateChildren();
    }

    // Each copy has its own XML, so it sees nothing of the change until it is handed a new one. A
    // shape inside a clip path must also refresh the copies of the whole clip path.
    updateClones();
    if (SVGClipPathNode* clipPath = getClipPathAncestor())
        clipPath->updateClones();
    wakePatternReferers();
}

void SVGNode::invalidateDisplay() {
    if (_invalidDisplay || !topSprite())
        return;
    // Keeps the node from being queued twice; `renderStep` lowers it again. The light flags are
    // dropped because the full step loads those values anyway, and a light handler that still runs
    // then finds nothing to do.
    _invalidDisplay = true;
    _invalidAttribute = INVALID_ATTR_NONE;
    document.queue.schedule(*this, &SVGNode::renderStep);
}

// Goes by the sprites, because the copy that a `use` holds is not in its child list.
void SVGNode::invalidateChildren() {
    if (!viewBoxSprite())
        return;
    for (const DisplayObjectPtr& child : viewBoxSprite()->children()) {
        const auto* sprite = dynamic_cast<SVGSprite*>(child.get());
        if (sprite && !sprite->svgNode->isMask()) {
            sprite->svgNode->invalidateDisplay();
            sprite->svgNode->invalidateChildren();
        }
    }
}

void SVGNode::invalidateAttribute(QStringView name) {
    if (!topSprite() || _invalidDisplay)
        return;
    const unsigned update = lightUpdateFor(name);
    if (update == INVALID_ATTR_NONE) {
        invalidateDisplay();
        invalidateChildren();
        return;
    }
    // Queued with the first flag only. Setting `opacity` and then `x` queues one handler, which
    // finds both bits.
    if (_invalidAttribute == INVALID_ATTR_NONE)
        document.queue.schedule(*this, &SVGNode::invalidateAttributeHandler);
    _invalidAttribute |= update;
}

void SVGNode::invalidateAttributeHandler() {
    // Emptied before the work, so that a change made from here on queues the handler again.
    const unsigned pending = std::exchange(_invalidAttribute, INVALID_ATTR_NONE);
    if (pending & INVALID_ATTR_DISPLAY)
        topSprite()->setVisible(getStyleOrAttr(u"display") != u"none");
    if (pending & INVALID_ATTR_OPACITY)
        drawSprite()->setAlpha(visibleAlpha());
    // Comes after the opacity because both write the alpha of the draw sprite: a hidden node must
    // end at 0.
    if (pending & INVALID_ATTR_VISIBILITY)
        setVisibility(getStyleOrAttr(u"visibility") != u"hidden");
    if (pending & INVALID_ATTR_TRANSFORM) {
        transformNode();
        applyViewBox();
    }
}

} // namespace qm
