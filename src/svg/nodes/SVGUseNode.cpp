/*
 * Renders a use element by putting a fresh copy of the named node under its view-box sprite at
 * each draw, or by registering as a referer of the id while no node has it.
 */
#include "svg/nodes/SVGUseNode.h"

#include "svg/nodes/SVGSVGNode.h"

namespace qm {

void SVGUseNode::drawNode() {
    parseChildrenOnce();
    if (const auto href = getAttribute(u"href"))
        copyTarget(href->mid(1));
    setAttributes();
    applyDisplay();
    drawContent();
    reportFirstRender();
}

void SVGUseNode::copyTarget(const QString& id) {
    SVGNode* target = svgRoot()->getNode(id);
    if (!target)
        return svgRoot()->addReference(*this, id);
    // Drops the copy of the step before, so that copies do not pile up.
    clearSVGChildren();
    if (SVGNode* copy = copyToHold(*target))
        attach(*copy, *viewBoxSprite());
    svgRoot()->deleteReference(*this, id);
}

void SVGUseNode::setAttributes() {
    loadAttribute(u"x");
    loadAttribute(u"y");
}

void SVGUseNode::handleAttrChange(const QString& name, const QString& value, const QString& namespaceUri) {
    SVGNode::handleAttrChange(name, value, namespaceUri);
    invalidateChildren();
}

} // namespace qm
