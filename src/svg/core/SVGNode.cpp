// A node's element and its registration.
#include "svg/core/SVGNode.h"

#include "svg/core/SVGDocument.h"
#include "svg/nodes/SVGSVGNode.h"

#include <stdexcept>

namespace qm {

SVGNode::SVGNode(const Source& source) : SVGNode(source, source.root) {}

SVGNode::SVGNode(const Source& source, SVGSVGNode* ownRoot)
    : document(source.document), original(source.original), _svgRoot(ownRoot) {}

void SVGNode::begin(const XmlElement& xml) {
    // The element is set first, so `id` and `guid` already answer when the node registers. Both
    // calls are virtual and reach a subclass only because they run after construction.
    setXml(xml);
    registerSelf();
}

void SVGNode::setXml(const XmlElement& xml) {
    _xml = xml;
    if (topSprite())
        clearSVGChildren();
    _parsedChildren = false;
    // Has to precede the creation of sprites, since `ownSprites` looks up `clip-path` among the
    // styles. Sprites are made only while there are none, so a later element keeps the existing
    // layout.
    _lookup.parseStyle(_xml, document.budget);
    if (!topSprite())
        createSVGSprites();
    invalidateDisplay();
    updateClones();
}

SVGNode::OwnSprites SVGNode::ownSprites() const {
    const bool clipped = getStyleOrAttr(u"clip-path").has_value();
    // A `clip-path` asks for a draw sprite too, which keeps the node's offset off the sprite that
    // carries the mask.
    return {.clip = clipped || getAttribute(u"transform"),
            .draw = clipped || getAttribute(u"x") || getAttribute(u"y"),
            .viewBox = getAttribute(u"viewBox").has_value()};
}

// Only a copy itself stays out. The nodes inside it register, and take their ids over from the originals.
void SVGNode::registerSelf() {
    if (!isClone() && !getMaskAncestor())
        _svgRoot->registerNode(*this);
}

void SVGNode::unregisterSelf() {
    if (!isClone() && !getMaskAncestor())
        _svgRoot->unregisterNode(*this);
}

void SVGNode::kill() {
    document.queue.cancel(*this);
    unregisterSelf();
    // A copy is also listed with its original and has to leave that list.
    if (original)
        original->unregisterClone(*this);
}

void SVGNode::setText(const QString& /*text*/) {
    throw std::logic_error("Unimplemented");
}

// With both the empty prefix and "svg" bound to the namespace, "rect" stays "rect"; with "svg"
// alone it becomes "svg:rect". An unknown namespace gives the bare local name.
QString SVGNode::nsQualify(const QString& localName, const QString& namespaceUri) const {
    // The empty prefix sorts first.
    for (const auto& [prefix, uri] : _svgRoot->xml().namespacesInScope()) {
        if (uri == namespaceUri)
            return prefix.isEmpty() ? localName : prefix + u':' + localName;
    }
    return localName;
}

QString SVGNode::getAttrs() const {
    const auto namespaces = _xml.namespacesInScope();
    QString text;
    for (const auto& [name, value] : _xml.attributes()) {
        // Without a colon the section is the whole name, which is how an unprefixed attribute is
        // told below. Declarations are left out here because `getNameSpaces` writes them.
        const QString prefix = name.section(u':', 0, 0);
        if (prefix == u"xmlns")
            continue;
        const auto bound = name == prefix ? namespaces.end() : namespaces.find(prefix);
        // A bound prefix is exchanged for the one the root uses for that namespace; an unbound one
        // stays as written. Passing both texts in one `arg` call keeps a "%1" inside a value from
        // being replaced.
        text += QString(R"( %1="%2")")
                    .arg(bound == namespaces.end() ? name : nsQualify(name.section(u':', 1), bound->second),
                         value);
    }
    return text;
}

QString SVGNode::getNameSpaces() const {
    QString text;
    // The default namespace has an empty prefix and comes out as xmlns="…", others as
    // xmlns:prefix="…".
    for (const auto& [prefix, uri] : _xml.namespacesInScope())
        text += QString(R"( xmlns%1="%2")").arg(prefix.isEmpty() ? prefix : u':' + prefix, uri);
    return text;
}

} // namespace qm
