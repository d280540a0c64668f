/*
 * Keeps the element views in play order beside the display children, and answers questions of
 * order, time and extent from that list. `insert` is the way in: it records a view and its
 * listeners before the view becomes a child. `childRemoved` is the way out and drops both records
 * again.
 */
#include "drawing/canvas/ElementLayer.h"

#include "common/utilities/VectorUtilities.h"
#include "runtime/display/Rasterise.h"
#include "runtime/formats/Images.h"

namespace qm {
namespace {

constexpr double SNAPSHOT_MARGIN = 10;

} // namespace

void ElementLayer::insert(const DrawImagePtr& view, int index, Subscriptions listeners) {
    index = std::clamp(index, 0, count());
    _views.insert(_views.begin() + index, view);
    _listeners[view.get()] = std::move(listeners);
    addChildAt(view, index);
}

void ElementLayer::childRemoved(DisplayObject& child) {
    std::erase_if(_views, [&](const DrawImagePtr& view) { return view.get() == &child; });
    _listeners.erase(&child);
}

DrawImagePtr ElementLayer::at(int index) const {
    return VectorUtilities::getRangeSafeIndex(_views, index);
}

int ElementLayer::indexOf(const DrawImage* view) const {
    const auto found = std::ranges::find(_views, view, &DrawImagePtr::get);
    return found == _views.end() ? -1 : static_cast<int>(found - _views.begin());
}

DrawImagePtr ElementLayer::byID(quint32 elementID) const {
    const auto found = std::ranges::find(
        _views, elementID, [](const DrawImagePtr& view) { return view->properties()->elementID; });
    return found == _views.end() ? at(0) : *found;
}

double ElementLayer::timeTo(const DrawImage* view) const {
    double time = 0;
    for (const DrawImagePtr& earlier : _views) {
        if (earlier.get() == view)
            break;
        time += earlier->properties()->playTimes().total();
    }
    return time;
}

QRectF ElementLayer::getMaxVisibleBounds() const {
    // The optional tells "no box yet" from a box at the origin. `QRectF::united` would not do
    // here: it ignores a null rectangle and so would lose a dot that has no size.
    std::optional<QRectF> all;
    for (const DrawImagePtr& view : _views) {
        const QRectF box = view->trueBounds();
        if (!std::isfinite(box.x()) || !std::isfinite(box.y()))
            continue;
        all =
            !all
                ? box
                : QRectF(QPointF(std::min(all->left(), box.left()), std::min(all->top(), box.top())),
                         QPointF(std::max(all->right(), box.right()), std::max(all->bottom(), box.bottom())));
    }
    return all.value_or(QRectF());
}

QImage ElementLayer::snapshot(QSize size, Rgb ground) const {
    QImage image = Images::create(size.width(), size.height(), 0xFF000000 | ground).valueOr({});
    if (image.isNull())
        return image;
    // The margin also keeps an empty layer from dividing by zero, since its box becomes 20 by 20.
    // A box of 180 by 80 becomes 200 by 100, which in a 400 by 400 image gives a scale of min(2,
    // 4) = 2.
    const QRectF all = getMaxVisibleBounds() + (QMarginsF() + SNAPSHOT_MARGIN);
    const double scale = std::min(size.width() / all.width(), size.height() / all.height());
    const QPointF shift = QRectF({}, size).center() - all.center() * scale;
    rasterise(*this, image, {scale, 0, 0, scale, shift.x(), shift.y()});
    return image;
}

} // namespace qm
