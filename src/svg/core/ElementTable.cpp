/*
 * Turns an XML element into its node by looking up the lower-cased local name in a table of maker
 * functions. A null maker stands for an element to skip, while a name that is not in the table
 * gets an unknown node. The original argument tells a copy from a first build and is handed on to
 * the new node.
 */
#include "svg/core/ElementTable.h"

#include "svg/nodes/EffectNodes.h"
#include "svg/nodes/FontNodes.h"
#include "svg/nodes/GradientNodes.h"
#include "svg/nodes/SVGImageNode.h"
#include "svg/nodes/SVGPatternNode.h"
#include "svg/nodes/SVGSVGNode.h"
#include "svg/nodes/SVGTextNode.h"
#include "svg/nodes/SVGUseNode.h"
#include "svg/nodes/ShapeNodes.h"
#include "svg/nodes/StructuralNodes.h"

namespace qm::ElementTable {
namespace {

using Maker = SVGNode* (*)(SVGSVGNode& root, const XmlElement& element, SVGNode* original);

template <class Node>
SVGNode* make(SVGSVGNode& root, const XmlElement& element, SVGNode* original) {
    return root.document.make<Node>(&root, element, original);
}

// For kinds that are not copied: with an original the result is null, which callers have to
// expect.
template <class Node>
SVGNode* makeUnlessCopy(SVGSVGNode& root, const XmlElement& element, SVGNode* original) {
    return original ? nullptr : make<Node>(root, element, nullptr);
}

// Built once, on the first call. Keys must be in lower case, because makeNode lowers the name
// before it looks: "linearGradient" finds "lineargradient", and a key with a capital would never
// match.
const QHash<QString, Maker>& makers() {
    constexpr Maker SKIPPED = nullptr;
    static const QHash<QString, Maker> table{
        {"a", SKIPPED},
        {"animate", SKIPPED},
        {"animatecolor", SKIPPED},
        {"animatemotion", SKIPPED},
        {"animatetransform", SKIPPED},
        {"audio", SKIPPED},
        {"null", SKIPPED},
        {"script", SKIPPED},
        {"set", SKIPPED},
        {"video", SKIPPED},

        {"circle", make<SVGCircleNode>},
        {"clippath", make<SVGClipPathNode>},
        {"defs", make<SVGDefsNode>},
        {"desc", makeUnlessCopy<SVGDescNode>},
        {"ellipse", make<SVGEllipseNode>},
        {"filter", make<SVGFilterNode>},
        {"font", make<SVGFontNode>},
        {"font-face", make<SVGFontFaceNode>},
        {"g", make<SVGGroupNode>},
        {"glyph", make<SVGGlyphNode>},
        {"image", make<SVGImageNode>},
        {"line", make<SVGLineNode>},
        {"lineargradient", make<SVGLinearGradient>},
        {"mask", make<SVGMaskNode>},
        {"metadata", make<SVGMetadataNode>},
        {"missing-glyph", make<SVGMissingGlyphNode>},
        {"mpath", make<SVGMPathNode>},
        {"path", make<SVGPathNode>},
        {"pattern", make<SVGPatternNode>},
        {"polygon", make<SVGPolygonNode>},
        {"polyline", make<SVGPolylineNode>},
        {"radialgradient", make<SVGRadialGradient>},
        {"rect", make<SVGRectNode>},
        {"stop", make<SVGStopNode>},
        {"svg", make<SVGSVGNode>},
        {"symbol", make<SVGSymbolNode>},
        {"text", make<SVGTextNode>},
        {"title", make<SVGTitleNode>},
        {"tspan", make<SVGTspanNode>},
        {"use", make<SVGUseNode>},
        {"__text", makeUnlessCopy<SVGDOMTextNode>},
    };
    return table;
}

} // namespace

SVGNode* makeNode(SVGSVGNode& root, const XmlElement& element, SVGNode* original) {
    // The default covers only absent names; a skipped one is found, with its null maker. So
    // "script" gives null, and "foo" gives an SVGUnknownNode, or null for a copy.
    const Maker maker = makers().value(element.localName().toLower(), makeUnlessCopy<SVGUnknownNode>);
    return maker ? maker(root, element, original) : nullptr;
}

} // namespace qm::ElementTable
