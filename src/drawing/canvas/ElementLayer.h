#pragma once

#include "drawing/DrawImage.h"

#include <span>

namespace qm {

/// The element views of a canvas, in play order. The camera moves and scales this layer.
class ElementLayer : public Sprite {
public:
    /// Puts a view at a place in the play order. `listeners` last while the view stays in the layer.
    void insert(const DrawImagePtr& view, int index, Subscriptions listeners);

    /// Valid until a view comes or goes.
    std::span<const DrawImagePtr> views() const { return _views; }
    int count() const { return static_cast<int>(_views.size()); }
    /// Null outside the list.
    DrawImagePtr at(int index) const;
    /// -1 for a view that is not here.
    int indexOf(const DrawImage* view) const;
    /// The first view with that id, else the first of all: stored morphs rely on getting one.
    DrawImagePtr byID(quint32 elementID) const;

    /// The sum of the times of the elements before `view`; of all, for one that is not here.
    double timeTo(const DrawImage* view) const;
    /// The union of the elements' boxes. A box without area counts as a point.
    QRectF getMaxVisibleBounds() const;
    /// All elements, centred on a plain ground. Null for a size that cannot be had.
    QImage snapshot(QSize size, Rgb ground) const;

protected:
    void childRemoved(DisplayObject& child) override;

private:
    std::vector<DrawImagePtr> _views;
    std::map<const DisplayObject*, Subscriptions> _listeners;
};

} // namespace qm
