#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"

namespace qm {

/// A display object with a vector drawing and, above it, children; the last child is on top.
class Sprite : public DisplayObject {
public:
    Sprite();
    ~Sprite() override;

    Graphics& graphics();

    /// Makes a child on top of the others.
    template <class Child = Sprite, class... Arguments>
    std::shared_ptr<Child> add(Arguments&&... arguments) {
        auto child = std::make_shared<Child>(std::forward<Arguments>(arguments)...);
        addChild(child);
        return child;
    }

    /// A child is first taken from the parent that it has. An index out of range throws `std::out_of_range`.
    void addChild(const DisplayObjectPtr& child);
    void addChildAt(const DisplayObjectPtr& child, int index);
    /// Returns null, and does nothing, when `child` is not a child of this sprite.
    DisplayObjectPtr removeChild(const DisplayObject& child);
    DisplayObjectPtr removeChildAt(int index);
    void removeChildren();

    const std::vector<DisplayObjectPtr>& children() const { return _children; }
    int numChildren() const { return static_cast<int>(_children.size()); }
    const DisplayObjectPtr& childAt(int index) const { return _children.at(index); }
    /// -1 when `child` is not a child of this sprite.
    int childIndex(const DisplayObject& child) const;
    /// The first child of that name, or null.
    DisplayObjectPtr childByName(const QString& name) const;
    void setChildIndex(const DisplayObject& child, int index);

    /// When false, the sprite itself is the target of presses on its descendants.
    bool pointerChildren() const { return _pointerChildren; }
    void setPointerChildren(bool enabled) { _pointerChildren = enabled; }

protected:
    /// Called for every child that has left, in whichever way.
    virtual void childRemoved(DisplayObject& /*child*/) {}

    std::optional<QRectF> measure() const override;
    void paint(Renderer& renderer) const override;
    DisplayObject* hit(QPointF point) override;
    std::optional<QRectF> measurePainted(const std::optional<QRectF>& measured) const override;
    bool overlapsItself() const override;

private:
    friend class MaskCoverage;
    friend class Stage;

    static void announce(DisplayObject& root, bool onStage);
    static void setStageOf(DisplayObject& root, Stage* stage);

    std::unique_ptr<Graphics> _graphics;
    std::vector<DisplayObjectPtr> _children;
    bool _pointerChildren = true;
};

using SpritePtr = std::shared_ptr<Sprite>;

} // namespace qm
