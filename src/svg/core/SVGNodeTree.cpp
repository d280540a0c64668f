// A node's children, ancestors and copies.
#include "svg/core/ElementTable.h"
#include "svg/nodes/EffectNodes.h"
#include "svg/nodes/SVGPatternNode.h"
#include "svg/nodes/SVGSVGNode.h"

namespace qm {
namespace {

/// The elements, attributes and texts that a deep copy makes.
double itemsIn(const XmlElement& element) {
    // A group with one attribute and one child counts 2 + 1 + 1 = 4; if the child has one
    // attribute and no content, it adds 2 + 1 = 3, which makes 7.
    auto count = static_cast<double>(2 + element.attributes().size() + element.nodes().size());
    for (const XmlElement::Node& node : element.nodes()) {
        if (const auto* child = std::get_if<XmlElement>(&node))
            count += itemsIn(*child);
    }
    return count;
}

// Looks at the parents only, never at the start itself, and goes no higher than the root. The type
// must match exactly, so a search for a clip path passes by a plain mask.
template <class Kind>
Kind* ancestorBelowRoot(const SVGNode& start) {
    const SVGNode* root = start.svgRoot();
    for (const SVGNode* node = &start; node != root && node->svgParent(); node = node->svgParent()) {
        if (typeid(*node->svgParent()) == typeid(Kind))
            return static_cast<Kind*>(node->svgParent());
    }
    return nullptr;
}

} // namespace

SVGNode* SVGNode::parseNode(const XmlElement& element) {
    return ElementTable::makeNode(*svgRoot(), element, nullptr);
}

void SVGNode::parseChildrenOnce() {
    if (_parsedChildren)
        return;
    parseChildren();
    _parsedChildren = true;
}

void SVGNode::parseChildren() {
    // Read once for the whole element. Each text piece below assigns it instead of appending, so
    // several pieces do not repeat the text.
    const QString ownText = hasText() ? _xml.text() : QString();
    QString collected;
    for (const XmlElement::Node& content : _xml.nodes()) {
        const auto* element = std::get_if<XmlElement>(&content);
        if (!element) {
            collected = ownText;
            continue;
        }
        // Stops the nesting and the growth of the tree. The children made so far stay, and the
        // text collected so far is still set below.
        if (_depth >= RenderBudget::MAX_DEPTH || document.budget.exhausted())
            break;
        if (hasText() && element->localName() == u"__text")
            collected += element->text();
        if (SVGNode* child = parseNode(*element))
            addSVGChild(*child);
    }
    if (hasText())
        setText(collected);
}

void SVGNode::forceParse() {
    if (_parsedChildren)
        return;
    parseChildrenOnce();
    for (SVGNode* child : _svgChildren)
        child->forceParse();
}

// The depth follows the parent and is what `parseChildren` and `copyToHold` hold against the
// limit. A mask is its own mask ancestor, other nodes take their parent's, and the root cuts the
// chain.
void SVGNode::setParent(SVGNode* parent) {
    _svgParent = parent;
    _depth = parent ? parent->_depth + 1 : 0;
    if (_isMask)
        _maskAncestor = this;
    else
        _maskAncestor = parent && svgRoot() != this ? parent->_maskAncestor : nullptr;
}

void SVGNode::attach(SVGNode& node, Sprite& holder) {
    node.setParent(this);
    if (!node.topSprite())
        return;
    holder.addChild(node.topSprite());
    // Announces one more first render for the root to wait for. A node without a sprite is not
    // announced.
    svgRoot()->renderPending();
}

void SVGNode::detach(SVGNode& node) {
    node.setParent(nullptr);
    svgRoot()->unregisterNode(node);
    if (node.topSprite())
        node.topSprite()->removeFromParent();
}

void SVGNode::addSVGChild(SVGNode& node) {
    _svgChildren.push_back(&node);
    attach(node, *viewBoxSprite());
    // Comes last because `onAdded` may look for ancestors, as a glyph does for its font, and needs
    // the parent to be set.
    node.onAdded();
}

void SVGNode::addSVGChildMask(SVGNode& node) {
    // Set before `attach`, since `setParent` reads it. The mask goes on the top sprite and not
    // into the child list, so walks over the children do not meet it.
    node._isMask = true;
    attach(node, *topSprite());
}

void SVGNode::insertChild(SVGNode& node, int index) {
    const auto place = _svgChildren.begin() + std::clamp<qsizetype>(index, 0, std::ssize(_svgChildren));
    // Nodes without a sprite take a place in the child list but none on the display. With children
    // of which the second has no sprite, index 2 becomes sprite place 1. An index out of range is
    // clamped to either end.
    const auto spritesBefore = static_cast<int>(std::count_if(
        _svgChildren.begin(), place, [](const SVGNode* child) { return !!child->topSprite(); }));
    _svgChildren.insert(place, &node);
    node.setParent(this);
    if (node.topSprite())
        viewBoxSprite()->addChildAt(node.topSprite(), spritesBefore);
    node.onAdded();
}

SVGNode& SVGNode::addSVGChildAt(SVGNode& node, int index) {
    if (!node.topSprite()) {
        if (hasText())
            setText(node.getText());
    } else if (index + 1 >= std::ssize(_xml.nodes())) {
        _xml.appendChild(node.xml());
    } else {
        _xml.insertChild(node.xml(), index);
    }
    insertChild(node, index);
    return node;
}

SVGNode& SVGNode::appendSVGChild(SVGNode& node) {
    _xml.appendChild(node.xml());
    if (!node.topSprite() && hasText())
        setText(node.getText());
    insertChild(node, static_cast<int>(_svgChildren.size()));
    invalidateDisplay();
    return node;
}

void SVGNode::insertSVGBefore(int index, SVGNode& node, const SVGNode& reference) {
    const auto& content = _xml.nodes();
    // If the reference is not found, the place is the number of nodes, which is past the last one.
    _xml.insertChild(node.xml(),
                     std::ranges::find(content, XmlElement::Node(reference.xml())) - content.begin());
    insertChild(node, index);
    if (node.topSprite())
        invalidateDisplay();
}

// The node is not destroyed but handed back to the caller, without a parent and no longer
// registered at the root. `onRemoved` is told only after list, display and XML have let go of it.
SVGNode& SVGNode::removeSVGChild(SVGNode& node) {
    std::erase(_svgChildren, &node);
    detach(node);
    if (!node.topSprite() && hasText())
        setText({});
    _xml.removeChild(node.xml());
    if (node.topSprite())
        invalidateDisplay();
    node.onRemoved();
    return node;
}

// Empties the list and the display only: the XML stays, and the nodes keep their parent and their
// registration.
void SVGNode::clearSVGChildren() {
    _svgChildren.clear();
    viewBoxSprite()->removeChildren();
}

SVGPatternNode* SVGNode::getPatternAncestor() const {
    return ancestorBelowRoot<SVGPatternNode>(*this);
}

SVGClipPathNode* SVGNode::getClipPathAncestor() const {
    return ancestorBelowRoot<SVGClipPathNode>(*this);
}

SVGNode* SVGNode::clone() {
    // The copy is paid for before it is made, by the size of the whole subtree. If the budget
    // refuses, the result is null, and callers have to check for it.
    if (!document.budget.spend(itemsIn(_xml) * RenderBudget::XML_ITEM))
        return nullptr;
    if (svgRoot() == this)
        return document.make<SVGSVGNode>(svgRoot(), _xml.copy(), this);
    return ElementTable::makeNode(*svgRoot(), _xml.copy(), this);
}

// Copies a node for use inside this one, unless that would never end. If a group holds a `use` of
// the group itself, the target is an ancestor and is refused. Inside a copy of the group the
// ancestor is a different node, so its `original` is compared as well.
SVGNode* SVGNode::copyToHold(SVGNode& target) {
    if (&target == this || _depth >= RenderBudget::MAX_DEPTH)
        return nullptr;
    for (const SVGNode* above = _svgParent; above; above = above->_svgParent) {
        if (above == &target || above->original == &target)
            return nullptr;
    }
    return target.clone();
}

// Registering twice has no effect, so one `unregisterClone` is enough. The list holds bare
// pointers, and a copy has to be taken out before it is destroyed.
void SVGNode::registerClone(SVGNode& node) {
    if (std::ranges::find(_clones, &node) == _clones.end())
        _clones.push_back(&node);
}

void SVGNode::unregisterClone(SVGNode& node) {
    std::erase(_clones, &node);
}

void SVGNode::updateClones() {
    // Every copy gets XML of its own, so a later change to one does not show in the others.
    for (SVGNode* copy : _clones)
        copy->setXml(_xml.copy());
}

} // namespace qm
