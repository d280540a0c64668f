/*
 * Holds the few steps in which groups, path references and titles differ from a plain node.
 */
#include "svg/nodes/StructuralNodes.h"

#include "svg/nodes/SVGPathNode.h"
#include "svg/nodes/SVGSVGNode.h"

namespace qm {

void SVGGroupNode::loadAttribute(QStringView name) {
    if ((name == u"x" || name == u"y") && !valueLookup().isHeldByUse())
        return;
    SVGNode::loadAttribute(name);
}

SVGPathNode* SVGMPathNode::getSVGPathNode() const {
    const auto href = getAttribute(u"href");
    // The "#" is tested here because getNodeByHref drops the first character unseen. A missing
    // node or one of another kind gives null.
    return href && href->startsWith(u'#') ? dynamic_cast<SVGPathNode*>(svgRoot()->getNodeByHref(href))
                                          : nullptr;
}

void SVGTitleNode::setAttributes() {
    SVGNode::setAttributes();
    svgRoot()->title = _title;
}

} // namespace qm
