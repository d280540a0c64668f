#include "svg/core/NodeLookup.h"

#include "svg/nodes/SVGSVGNode.h"
#include "svg/nodes/SVGUseNode.h"
#include "svg/nodes/StructuralNodes.h"

namespace qm {
namespace {

/// Everything in a mask is a solid silhouette, whatever it says of itself.
std::optional<QString> maskPaint(QStringView name) {
    if (name == u"opacity" || name == u"fill-opacity" || name == u"stroke-width" || name == u"stroke-opacity")
        return QStringLiteral("1");
    if (name == u"fill")
        return QStringLiteral("black");
    if (name == u"stroke")
        return QStringLiteral("none");
    return std::nullopt;
}

std::optional<QString> unlessEmpty(const QString* value) {
    return value && !value->isEmpty() ? std::optional(*value) : std::nullopt;
}

} // namespace

bool NodeLookup::isInherited(QStringView name) {
    return std::ranges::find(ATTRIBUTES_NOT_INHERITED, name) == ATTRIBUTES_NOT_INHERITED.end();
}

void NodeLookup::parseStyle(XmlElement& xml, RenderBudget& budget) {
    _styles = {};
    const QString* style = xml.findAttribute(u"style");
    if (!style || !budget.spend((style->count(u':') + 1) * RenderBudget::XML_ITEM))
        return;
    if (!style->contains(u';'))
        xml.setAttribute("style", *style + u';');
    _styles = StyleMap(xml.attribute(u"style"));
}

// A `use` sizes only the viewport of a symbol or an `svg` that it holds. Drawing programs write the page
// size on every `use`, which must not stretch a rectangle to the page.
bool NodeLookup::takesFromUse(QStringView name) const {
    if (name == u"x" || name == u"y" || name == u"transform")
        return false;
    return (name != u"width" && name != u"height") || dynamic_cast<const SVGSymbolNode*>(&_node) ||
           _node.svgRoot() == &_node;
}

bool NodeLookup::isHeldByUse() const {
    return _node.isClone() && _node.svgParent() && _node.svgParent()->as<SVGUseNode>();
}

std::optional<QString> NodeLookup::ownAttribute(QStringView name, bool useStyles) const {
    if (_node.getMaskAncestor()) {
        if (name == u"filter")
            return QStringLiteral("none");
        if (auto fixed = maskPaint(name))
            return fixed;
    }
    const XmlElement& xml = _node.xml();
    if (name == u"href")
        return unlessEmpty(xml.findAttribute(SVGNode::xlink, name));
    if (name == u"base") {
        if (auto base = unlessEmpty(xml.findAttribute(SVGNode::aaa, name)))
            return base;
    }
    // Unlike in a browser, what a `use` says wins over its copy's own values.
    if (isHeldByUse() && takesFromUse(name)) {
        if (auto value = _node.svgParent()->valueLookup().ownAttribute(name, true))
            return value;
    }
    if (useStyles) {
        if (auto value = _styles.find(name))
            return value;
    }
    const QString* value = xml.findAttribute(name);
    return value ? std::optional(*value) : std::nullopt;
}

std::optional<QString> NodeLookup::ownStyle(QStringView name) const {
    if (auto fixed = _node.getMaskAncestor() ? maskPaint(name) : std::nullopt)
        return fixed;
    if (auto value = isHeldByUse() ? _node.svgParent()->getStyle(name, false) : std::nullopt)
        return value;
    return _styles.find(name);
}

} // namespace qm
