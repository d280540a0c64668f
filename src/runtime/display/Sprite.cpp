/*
 * Keeps an ordered list of shared children, with raw pointers back to the parent, and paints,
 * measures and hit-tests them together with an optional vector drawing. Adding and removing go
 * through addChildAt and removeChildAt, which update the list, the parent and stage pointers and
 * the events in a set order. setStageOf changes a whole subtree silently, while announce tells it
 * through handlers that may rearrange the tree. Code that follows an event therefore looks its
 * state up again.
 */
#include "runtime/display/Sprite.h"

#include "runtime/Turn.h"
#include "runtime/display/Stage.h"
#include "runtime/display/paint/RenderCache.h"
#include "runtime/display/paint/Renderer.h"
#include "runtime/text/TextField.h"

#include <algorithm>

namespace qm {

Sprite::Sprite() = default;

Sprite::~Sprite() {
    // Children are shared and may outlive the sprite, so their raw parent pointers are cleared
    // here.
    for (const DisplayObjectPtr& child : _children)
        child->_parent = nullptr;
}

Graphics& Sprite::graphics() {
    if (!_graphics)
        _graphics = std::make_unique<Graphics>([this] { contentChanged(); });
    return *_graphics;
}

void Sprite::addChild(const DisplayObjectPtr& child) {
    addChildAt(child, numChildren());
}

void Sprite::addChildAt(const DisplayObjectPtr& child, int index) {
    if (!child || child->contains(*this))
        throw std::invalid_argument("a child must exist, and cannot hold its own parent");
    if (index < 0 || index > numChildren())
        throw std::out_of_range("no such place among the children");
    if (child->_parent == this) {
        // Moving within the same parent does not lengthen the list, so its last place is one
        // lower: with three children, index 3 becomes 2.
        setChildIndex(*child, std::min(index, numChildren() - 1));
        return;
    }

    // The argument may be the old parent's own pointer, and handlers may rearrange the children.
    const DisplayObjectPtr held = child; // NOLINT(performance-unnecessary-copy-initialization)
    // Handlers of a removal may give the child yet another parent, hence the loop. They may also
    // remove siblings, hence the second cap on the index below.
    while (held->_parent)
        held->removeFromParent();
    _children.insert(_children.begin() + std::min(index, numChildren()), held);
    held->_parent = this;
    if (_stage)
        setStageOf(*held, _stage);
    markStale();
    held->placementChanged();

    held->dispatch(ADDED);
    if (held->_stage)
        announce(*held, true);
}

DisplayObjectPtr Sprite::removeChild(const DisplayObject& child) {
    return child._parent == this ? removeChildAt(childIndex(child)) : nullptr;
}

DisplayObjectPtr Sprite::removeChildAt(int index) {
    DisplayObjectPtr child = childAt(index);
    // Handlers may drop the last outside reference to either object while this method still uses
    // it.
    Turn::keepAlive(weak_from_this().lock());
    Turn::keepAlive(child);
    if (_stage && _stage->focus() && child->contains(*_stage->focus()))
        _stage->setFocus(nullptr);
    if (child->_stage)
        announce(*child, false);
    // A handler may have moved it already.
    if (child->_parent != this)
        return child;

    markStale();
    child->placementChanged();
    // The index is looked up again because handlers may have shifted the children.
    _children.erase(_children.begin() + childIndex(*child));
    child->_parent = nullptr;
    if (_stage)
        setStageOf(*child, nullptr);
    childRemoved(*child);
    child->dispatch(REMOVED);
    return child;
}

void Sprite::removeChildren() {
    // Works on a copy, topmost first, since removal alters the list. A child that a handler has
    // already moved elsewhere is passed over.
    for (const DisplayObjectPtr& child : std::vector(_children.rbegin(), _children.rend()))
        removeChild(*child);
}

int Sprite::childIndex(const DisplayObject& child) const {
    int index = numChildren() - 1;
    while (index >= 0 && _children[index].get() != &child)
        --index;
    return index;
}

DisplayObjectPtr Sprite::childByName(const QString& name) const {
    const auto found = std::ranges::find(_children, name, &DisplayObject::name);
    return found == _children.end() ? nullptr : *found;
}

void Sprite::setChildIndex(const DisplayObject& child, int index) {
    const int from = childIndex(child);
    if (from < 0 || index < 0 || index >= numChildren())
        throw std::out_of_range("no such child, or no such place among the children");
    if (from == index)
        return;
    DisplayObjectPtr moved = std::move(_children[from]);
    _children.erase(_children.begin() + from);
    // The index is the place after the erasure: moving a from 0 to 2 in a, b, c gives b, c, a.
    _children.insert(_children.begin() + index, std::move(moved));
    contentChanged();
}

void Sprite::announce(DisplayObject& root, bool onStage) {
    // Handlers add and remove children, which are then told in their own right: each hears it once.
    if (root._stage && std::exchange(root._announced, onStage) != onStage)
        root.dispatch(onStage ? ADDED_TO_STAGE : REMOVED_FROM_STAGE);
    if (const auto* sprite = dynamic_cast<Sprite*>(&root)) {
        // Walks a copy, and goes on to a child only while it still belongs here and no handler has
        // reversed the root's own state.
        for (const DisplayObjectPtr& child : std::vector(sprite->_children)) {
            if (child->_parent == sprite && root._announced == onStage)
                announce(*child, onStage);
        }
    }
}

void Sprite::setStageOf(DisplayObject& root, Stage* stage) {
    root._stage = stage;
    root._announced = false;
    root._cache.reset();
    if (const auto* sprite = dynamic_cast<Sprite*>(&root)) {
        for (const DisplayObjectPtr& child : sprite->_children)
            setStageOf(*child, stage);
    }
}

std::optional<QRectF> Sprite::measure() const {
    Geometry::Extent extent = _graphics ? _graphics->shapes().extent() : std::nullopt;
    for (const DisplayObjectPtr& child : _children) {
        if (!child->isMask())
            Geometry::include(extent, child->extent(), child->transform());
    }
    return extent;
}

std::optional<QRectF> Sprite::measurePainted(const std::optional<QRectF>& /*measured*/) const {
    Geometry::Extent extent = _graphics ? _graphics->shapes().reach() : std::nullopt;
    for (const DisplayObjectPtr& child : _children) {
        if (!child->isMask() && child->visible())
            Geometry::include(extent, child->paintedExtent(), child->transform());
    }
    return extent;
}

bool Sprite::overlapsItself() const {
    // A count and not a geometric test: one shape and one child make 2, and are taken to overlap
    // even when they lie apart.
    return (_graphics ? _graphics->shapes().all().size() : 0) + _children.size() > 1;
}

void Sprite::paint(Renderer& renderer) const {
    if (_graphics)
        renderer.drawShapes(_graphics->shapes());
    for (const DisplayObjectPtr& child : _children)
        renderer.drawChild(*child);
}

DisplayObject* Sprite::hit(QPointF point) {
    for (auto entry = _children.rbegin(); entry != _children.rend(); ++entry) {
        DisplayObject& child = **entry;
        // The point has to be mapped back into the child's coordinates, which a transform without
        // an inverse, such as a scale of zero, does not allow.
        if (!child.transform().isInvertible())
            continue;
        if (DisplayObject* found = child.objectAt(child.transform().inverted().map(point)))
            return _pointerChildren ? found : this;
    }
    return _graphics && _graphics->shapes().contains(point) ? this : nullptr;
}

} // namespace qm
