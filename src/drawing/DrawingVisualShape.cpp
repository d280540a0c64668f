/*
 * Turns presses on the handles into a new size or angle, and lets several frames move their views
 * together. A press stores the held handle and starts a callback on each frame; each step updates
 * the size or the angle, redraws through `showShape` and raises `EVENT_SIZE_CHANGED`, until
 * `release` raises the finishing event. The static `master` links the frames: one leads, and the
 * others read its travel, its step or its held handle.
 */
#include "drawing/DrawingVisualShape.h"

#include "common/DrawGlobals.h"
#include "runtime/display/Stage.h"
#include "runtime/time/Clock.h"

#include <QtMath>

#include <array>

namespace qm {

// `_dragNob` and the press callbacks point into the static table `ALL`, so the entries must
// outlive the frames.
struct DrawingVisualShape::Handle {
    enum class Changes { Size, Width, Height, Rotation };

    const char* name;
    Changes changes;
    /// In widths and heights from the top left. The rotation handle has none: it lies on the origin.
    std::optional<QPointF> place;
    // Degrees by which the shared side picture is turned: the right edge uses it unturned, the
    // bottom edge at 90.
    double turn = 0;

    bool isSide() const { return changes == Changes::Width || changes == Changes::Height; }

    const FrameStyle::Picture& pictureIn(const FrameStyle& style) const {
        return isSide() ? style.side : changes == Changes::Size ? style.corner : style.rotation;
    }

    static const std::array<Handle, 9> ALL;
};

// The constructor adds one child for each entry in this order and `showShape` finds them again by
// index, so no other child may come before or between them in the container.
const std::array<DrawingVisualShape::Handle, 9> DrawingVisualShape::Handle::ALL{{
    {"tln", Changes::Size, QPointF(0, 0)},
    {"trn", Changes::Size, QPointF(1, 0)},
    {"brn", Changes::Size, QPointF(1, 1)},
    {"bln", Changes::Size, QPointF(0, 1)},
    {"ron", Changes::Rotation, std::nullopt},
    {"tn", Changes::Height, QPointF(0.5, 0), -90},
    {"rn", Changes::Width, QPointF(1, 0.5)},
    {"ln", Changes::Width, QPointF(0, 0.5), 180},
    {"bn", Changes::Height, QPointF(0.5, 1), 90},
}};

namespace {

constexpr double SMALLEST_SIDE = 0.005;

QPointF timesEach(QPointF point, double x, double y) {
    return {point.x() * x, point.y() * y};
}

} // namespace

DrawingVisualShape::DrawingVisualShape(const FrameStyle& style)
    : _line{.width = static_cast<double>(style.lineWidth), .colour = style.lineColour, .scaled = false},
      _smallerNobs(style.smallerNobs) {
    for (const Handle& handle : Handle::ALL) {
        const SpritePtr nob = _container->add();
        nob->setName(handle.name);
        if (const FrameStyle::Picture& picture = handle.pictureIn(style))
            nob->addChild(picture());
        nob->setScale(_smallerNobs);
        nob->setRotation(handle.turn);
        nob->setVisible(style.showSides || !handle.isSide());
        _subscriptions +=
            nob->on(PRESS, [this, &handle](const PointerEvent& event) { press(handle, event); });
        _subscriptions += nob->on(RELEASE, this, &DrawingVisualShape::release);
    }
    setBlendMode(BlendMode::Difference);
    _subscriptions += on(REMOVED_FROM_STAGE, this, &DrawingVisualShape::hide);
}

// The container's origin is the point that the shape turns about. Without a rotation point, a 100
// by 40 shape starts at (-50, -20) and `rn` lies at (50, 0). With the point (10, 10) and factors
// (2, 1) it starts at (-20, -10).
void DrawingVisualShape::showShape(double width, double height, double rotation, QPointF factors) {
    _size = {width, height};
    _degrees = rotation;
    _factors = factors;
    const QPointF topLeft =
        rotationPoint ? -timesEach(*rotationPoint, factors.x(), factors.y()) : -QPointF(width, height) / 2;
    int index = 0;
    for (const Handle& handle : Handle::ALL) {
        const QPointF position = handle.place ? topLeft + timesEach(*handle.place, width, height) : QPointF();
        _container->childAt(index++)->setPosition(position);
    }
    Graphics& outline = _container->graphics();
    outline.clear();
    outline.lineStyle(_line);
    outline.drawRect(topLeft.x(), topLeft.y(), width, height);
    _container->setRotation(rotation);
}

// Divides by the zoom, which must not be zero: at zoom 2 a handle of scale 1 is set to 0.5.
void DrawingVisualShape::setZoom(double zoom) {
    for (const DisplayObjectPtr& nob : _container->children())
        nob->setScale(_smallerNobs / zoom);
}

void DrawingVisualShape::press(const Handle& handle, const PointerEvent& event) {
    DrawGlobals::mouseButtonDown = event.buttonDown;
    _moved = false;
    _lastPointer = globalToLocal(event.stagePosition);
    _dragNob = &handle;
    becomeMaster();
    _whileHeld.clear();
    _whileHeld += Clock::onFrame([this] { followPointer(); });
    // A handle stays on the shape, so the button often comes up somewhere else.
    if (stage())
        _whileHeld += stage()->on(RELEASE, [] { DrawGlobals::mouseButtonDown = false; });
}

void DrawingVisualShape::followPointer() {
    // Polling the shared flag ends the drag even when the handle itself never hears the release.
    if (!DrawGlobals::mouseButtonDown || !stage() || !_dragNob) {
        release();
        return;
    }
    keepSmallestSize();
    // The angle is measured in the frame's own coordinates, because the container already turns
    // with it. The size is measured in the container's, along the turned edges.
    const QPointF pointer = globalToLocal(stage()->pointerPosition());
    const QPointF reach = _container->globalToLocal(stage()->pointerPosition());
    // Twice the distance from the origin, whichever side the pointer is on: 30 to the left or to
    // the right both ask for a width of 60.
    const QSizeF wanted(2 * std::abs(reach.x()), 2 * std::abs(reach.y()));
    switch (_dragNob->changes) {
    case Handle::Changes::Size: dragCorner(wanted); break;
    case Handle::Changes::Width: _size.setWidth(wanted.width()); break;
    case Handle::Changes::Height: _size.setHeight(wanted.height()); break;
    case Handle::Changes::Rotation:
        if (_moved)
            _degrees = qRadiansToDegrees(std::atan2(pointer.y(), pointer.x()));
        break;
    }
    showShape(_size.width(), _size.height(), _degrees, _factors);
    // Updated after the switch, so turning starts one frame after the first such move.
    _moved = _moved || (pointer.x() != _lastPointer.x() && pointer.y() != _lastPointer.y());
    _lastPointer = pointer;
    dispatch(EVENT_SIZE_CHANGED);
}

// Runs before each step, on the size that the last one left. A collapsed shape gets its last good
// proportions back with the shorter side at the limit: an aspect of 2 gives 0.01 by 0.005. This
// also keeps a zero height out of the division.
void DrawingVisualShape::keepSmallestSize() {
    if (_size.width() > SMALLEST_SIDE && _size.height() > SMALLEST_SIDE)
        _aspect = _size.width() / _size.height();
    else
        _size = (_aspect > 1 ? QSizeF(_aspect, 1) : QSizeF(1, 1 / _aspect)) * SMALLEST_SIDE;
}

/// The smaller of the two changes is the one followed, and it goes to the height whichever it was.
void DrawingVisualShape::dragCorner(QSizeF wanted) {
    if (wanted.isNull())
        return;
    const QSizeF change = wanted - _size;
    const double growth =
        std::abs(change.width()) > std::abs(change.height()) ? change.height() : change.width();
    // Scaling the width's share by the aspect keeps the proportions: 100 by 50 with 120 by 80
    // wanted changes by 20 and 30, so growth is 20 and the result 140 by 70.
    _size += QSizeF(growth * _aspect, growth);
}

void DrawingVisualShape::release() {
    _whileHeld.clear();
    // The handle's event and the frame callback can both arrive here; only the first finds a held
    // handle, so the finishing event is raised once for a drag.
    if (!std::exchange(_dragNob, nullptr))
        return;
    showShape(_size.width(), _size.height(), _degrees);
    dispatch(EVENT_SIZE_CHANGED_FINISHED);
}

// Needs a frame owned by a shared pointer, so it cannot be called from the constructor.
void DrawingVisualShape::becomeMaster() {
    master = std::static_pointer_cast<DrawingVisualShape>(shared_from_this());
}

// Also null when the master no longer exists, as `master` does not keep it alive.
std::shared_ptr<DrawingVisualShape> DrawingVisualShape::leader() const {
    auto frame = master.lock();
    return frame.get() == this ? nullptr : frame;
}

void DrawingVisualShape::moveView(QPointF position) {
    parent()->setX(position.x());
    parent()->setY(position.y());
}

void DrawingVisualShape::initMasterDrag() {
    becomeMaster();
    if (parent())
        _viewStart = parent()->position();
}

void DrawingVisualShape::initDrag() {
    if (parent() && master.lock().get() != this)
        _viewStart = parent()->position();
}

void DrawingVisualShape::dragUpdate() {
    if (parent() && master.lock().get() == this)
        _viewTravel = parent()->position() - _viewStart;
}

// Works from the start position, so repeated calls do not add up: if the master has gone from (10,
// 10) to (25, 10), a view that began at (100, 50) lands on (115, 50). `dragUpdate` must run on the
// master first, or the travel is an older one.
void DrawingVisualShape::copyDrag() {
    if (const auto frame = leader(); frame && parent())
        moveView(_viewStart + frame->_viewTravel);
}

void DrawingVisualShape::changePosition(double x, double y) {
    becomeMaster();
    _step = {x, y};
}

// Includes the master itself, and adds to the present position, so each call takes the step again.
void DrawingVisualShape::reposition() {
    if (const auto frame = master.lock(); frame && parent())
        moveView(parent()->position() + frame->_step);
}

void DrawingVisualShape::initPosition() {
    if (const auto frame = leader())
        _dragNob = frame->_dragNob;
}

} // namespace qm
