/*
 * Lays out children by walking their records in the order of addition, while a set of margins
 * collects the room that earlier ones have used. A new width or height and `itemTotalHeight` run a
 * pass at once; adding a child leaves it to a short timer. Records hold plain pointers, so each is
 * dropped when its child is removed.
 */
#include "common/ui/controls/ContainerBase.h"

#include "runtime/time/Clock.h"

#include <QMarginsF>

namespace qm {
namespace {

constexpr double ALIGN_DELAY_MS = 10;

void resize(DisplayObject& child, double width, double height) {
    child.setWidth(width);
    child.setHeight(height);
}

/// Places one child in a container of `size`. `taken` is what the bars before it have used up.
void place(DisplayObject& child, Alignment align, QSizeF size, QMarginsF& taken) {
    // Measured when called, so the child's current size counts.
    const auto centredX = [&] { return (size.width() - child.width()) / 2; };
    const auto centredY = [&] { return (size.height() - child.height()) / 2; };

    switch (align) {
        using enum Alignment;
    case ALIGN_FULL_SCREEN: resize(child, size.width(), size.height()); break;
    case ALIGN_FULL:
        // In a container of 300 by 200 with 50 taken on the left and 40 at the top, the child
        // becomes 250 by 160 and sits at (50, 40).
        resize(child, size.shrunkBy(taken).width(), size.shrunkBy(taken).height());
        child.setPosition(taken.left(), taken.top());
        break;
    case ALIGN_FULL_BORDERS:
        // The child's position serves as the border on both sides: at x 10 in a width of 300 it
        // becomes 280 wide.
        resize(child, size.width() - 2 * child.x(), size.height() - 2 * child.y());
        break;
    case ALIGN_TOP:
        child.setY(taken.top());
        // The width is set before the height is read, because a new width may change the height.
        child.setWidth(size.width());
        taken.setTop(taken.top() + child.height());
        break;
    case ALIGN_BOTTOM:
        child.setWidth(size.width());
        // The margin grows first, since y is the bar's upper edge: in a height of 200, bars of 30
        // and 20 land at 170 and 150.
        taken.setBottom(taken.bottom() + child.height());
        child.setY(size.height() - taken.bottom());
        break;
    case ALIGN_LEFT:
        child.setX(taken.left());
        taken.setLeft(taken.left() + child.width());
        break;
    case ALIGN_RIGHT:
        taken.setRight(taken.right() + child.width());
        child.setX(size.width() - taken.right());
        break;
    // Centres across only and leaves y alone, yet its height still counts as taken from the top.
    // `ALIGN_VERT_CENTER` does the same with its width on the left.
    case ALIGN_HORIZ_CENTER:
        child.setX(centredX());
        taken.setTop(taken.top() + child.height());
        break;
    case ALIGN_VERT_CENTER:
        child.setY(centredY());
        taken.setLeft(taken.left() + child.width());
        break;
    case ALIGN_CENTER_CENTER: child.setPosition(size.width() / 2, size.height() / 2); break;
    case ALIGN_CENTER: child.setPosition(centredX(), centredY()); break;
    case ALIGN_NONE:
    case ALIGN_FULL_BORDER_20: break;
    }
}

} // namespace

void ContainerBase::addChildAligned(const DisplayObjectPtr& child, Alignment align) {
    addChild(child);
    // The child may have left again on hearing that it was added.
    if (align != Alignment::ALIGN_NONE && child->parent() == this)
        _alignedChildren.push_back({child.get(), align});
    // Set for `ALIGN_NONE` too. The call is virtual, so a subclass's own layout also runs after
    // each addition.
    _lastTimeout = Clock::setTimeout(ALIGN_DELAY_MS, [this] { alignControls(); });
}

void ContainerBase::alignControls() {
    // This pass does the work of a waiting one, which would only repeat it.
    _lastTimeout.cancel();
    QMarginsF taken;
    // Sizing a child runs its code, which may add or remove children here.
    for (const auto& [child, align] : std::vector(_alignedChildren)) {
        if (child->parent() == this)
            place(*child, align, {wid, hei}, taken);
    }
}

double ContainerBase::itemTotalHeight() {
    // A pass may still be waiting on the timer, and positions would be out of date without this
    // one.
    alignControls();
    // Starting from 0 gives 0 for a container without aligned children; those added with
    // `ALIGN_NONE` have no record and do not count.
    double bottom = 0;
    for (const auto& [child, align] : _alignedChildren)
        bottom = std::max(bottom, child->y() + child->height());
    return bottom;
}

void ContainerBase::setWidth(double width) {
    wid = width;
    alignControls();
}

void ContainerBase::setHeight(double height) {
    hei = height;
    alignControls();
}

// Without this, a later pass would follow a pointer to a child that may no longer exist.
void ContainerBase::childRemoved(DisplayObject& child) {
    std::erase_if(_alignedChildren, [&](const AlignedChildren& record) { return record.child == &child; });
}

} // namespace qm
