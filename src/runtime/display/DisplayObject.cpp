/*
 * Keeps an object's place, effects and cached bounds in the display tree, and passes on what a
 * change affects. Setters end in `contentChanged` when the object's own content differs, or in
 * `placementChanged` when only the way it sits in its parent does. Both mark bounds as stale up
 * the tree and ask the stage to repaint; `refresh` measures again when a value is next asked for.
 * A mask reports to the object it masks instead of to its parent.
 */
#include "runtime/display/DisplayObject.h"

#include "runtime/Turn.h"
#include "runtime/display/Stage.h"
#include "runtime/display/paint/RenderCache.h"

#include <QtMath>

namespace qm {
namespace {

constexpr double MAX_BLUR = 255;
constexpr int MAX_BLUR_QUALITY = 15;

// One counter for all objects, so two refreshes do not share a number, even on different objects.
quint64 lastRevision = 0;

/// The unit vector at an angle, exact at right angles so that turned things stay on the pixel grid.
QPointF direction(double degrees) {
    // In floating point the cosine of 90 degrees comes out near 6e-17, not 0, hence the rounding
    // below.
    const QPointF vector(std::cos(qDegreesToRadians(degrees)), std::sin(qDegreesToRadians(degrees)));
    return std::fmod(degrees, 90) == 0 ? QPointF(std::round(vector.x()), std::round(vector.y())) : vector;
}

} // namespace

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    if (mask()) {
        // The mask may outlive this object. The pointer is cleared first so that the mask's report
        // goes to its own parent, where it shows again, and not to the object being destroyed.
        mask()->_masked = nullptr;
        mask()->placementChanged();
    }
}

void DisplayObject::removeFromParent() {
    if (_parent)
        _parent->removeChild(*this);
}

// An object counts as containing itself.
bool DisplayObject::contains(const DisplayObject& other) const {
    const DisplayObject* ancestor = &other;
    while (ancestor && ancestor != this)
        ancestor = ancestor->_parent;
    return ancestor != nullptr;
}

void DisplayObject::setX(double x) {
    if (x == this->x())
        return;
    _transform = {_transform.m11(), _transform.m12(), _transform.m21(), _transform.m22(), x, y()};
    placementChanged();
}

void DisplayObject::setY(double y) {
    if (y == this->y())
        return;
    _transform = {_transform.m11(), _transform.m12(), _transform.m21(), _transform.m22(), x(), y};
    placementChanged();
}

void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void DisplayObject::setScale(double scaleX, double scaleY) {
    _scaleX = scaleX;
    _scaleY = scaleY;
    rebuildTransform();
}

void DisplayObject::setRotation(double degrees) {
    // Brings the angle into -180 to 180, so 270 becomes -90. NaN and infinity become 0.
    _rotation = std::isfinite(degrees) ? std::remainder(degrees, 360) : 0;
    rebuildTransform();
}

void DisplayObject::rebuildTransform() {
    // The columns of the unit square are turned and scaled apart: scale 2 by 3 at 90 degrees gives
    // the axes (0, 2) and (-3, 0). The skew moves the second axis alone.
    const QPointF xAxis = direction(_rotation) * _scaleX;
    const QPointF yAxis = direction(_rotation + _skew + 90) * _scaleY;
    const QTransform transform(xAxis.x(), xAxis.y(), yAxis.x(), yAxis.y(), x(), y());
    if (std::exchange(_transform, transform) != transform)
        placementChanged();
}

void DisplayObject::setTransform(const QTransform& transform) {
    if (transform == _transform)
        return;
    // The matrix is kept exactly as given. The parts read from it below are for later calls such
    // as `setRotation`, which rebuild it from them.
    _transform = transform;
    // A mirror image is read as a negative vertical scale, or a horizontal one where that turns nothing.
    const bool mirrored = transform.determinant() < 0;
    // For a plain horizontal flip, with m11 = -1 and m22 = 1, this gives scale -1 by 1 and no
    // rotation, where a negative vertical scale would need a rotation of 180.
    const double signX = mirrored && transform.m11() < 0 && transform.m12() == 0 ? -1 : 1;
    const double signY = mirrored ? -signX : 1;
    _scaleX = signX * Geometry::scaleOf(transform).width();
    _scaleY = signY * Geometry::scaleOf(transform).height();
    _rotation = qRadiansToDegrees(std::atan2(signX * transform.m12(), signX * transform.m11()));
    // The skew is how far the second axis is from a right angle to the first, which is how
    // `rebuildTransform` adds it back.
    _skew = qRadiansToDegrees(std::atan2(-signY * transform.m21(), signY * transform.m22())) - _rotation;
    placementChanged();
}

double DisplayObject::width() const {
    return extent() ? _transform.mapRect(*extent()).width() : 0;
}

double DisplayObject::height() const {
    return extent() ? _transform.mapRect(*extent()).height() : 0;
}

void DisplayObject::setWidth(double width) {
    // The natural width is the one at scale 1: the object's own bounds when unturned, else the
    // present width with the scale divided out. A scale of 0 takes the first way too, which avoids
    // dividing by it. The call is qualified because the parameter hides the method.
    const double natural =
        _rotation == 0 || _scaleX == 0 ? bounds().width() : DisplayObject::width() / std::abs(_scaleX);
    // An empty object and a negative or NaN width change nothing. The sign of the scale is kept,
    // so a mirrored object 100 wide set to 50 gets scale -0.5.
    if (natural > 0 && width >= 0)
        setScaleX(std::copysign(width / natural, _scaleX));
}

void DisplayObject::setHeight(double height) {
    const double natural =
        _rotation == 0 || _scaleY == 0 ? bounds().height() : DisplayObject::height() / std::abs(_scaleY);
    if (natural > 0 && height >= 0)
        setScaleY(std::copysign(height / natural, _scaleY));
}

QTransform DisplayObject::globalTransform() const {
    // Qt applies the left factor first, so the object's own transform comes before its parent's.
    return _parent ? _transform * _parent->globalTransform() : _transform;
}

QRectF DisplayObject::bounds() const {
    return extent().value_or(QRectF());
}

QRectF DisplayObject::boundsIn(const DisplayObject& space) const {
    return transformInto(space).mapRect(bounds());
}

QTransform DisplayObject::transformInto(const DisplayObject& space) const {
    // Only the steps below the common ancestor count: those above would add rounding, or flatten all.
    QTransform up, down;
    // Climbs to the nearest ancestor that contains `space`, which may be this object itself. In
    // separate trees it ends as null, and both products run up to the roots.
    const DisplayObject* common = this;
    for (; common && !common->contains(space); common = common->_parent)
        up *= common->_transform;
    for (const DisplayObject* step = &space; step != common; step = step->_parent)
        down *= step->_transform;
    // `down` was gathered going up from `space`, so it is inverted to lead back down.
    return up * down.inverted();
}

QTransform DisplayObject::maskTransform() const {
    // Needs a mask to be set. A mask without a parent is placed in the coordinates of the masked
    // object's parent, so undoing this object's transform brings it into this object's space.
    return mask()->_parent ? mask()->transformInto(*this) : mask()->_transform * _transform.inverted();
}

void DisplayObject::setVisible(bool visible) {
    if (visible == _visible)
        return;
    // `requestRepaint` gives up at an invisible object, so hiding has to ask before the flag
    // changes. Showing relies on the request made through `placementChanged` after it.
    requestRepaint();
    _visible = visible;
    placementChanged();
}

void DisplayObject::setAlpha(double alpha) {
    // NaN fails the comparison and becomes 0, like negative values.
    alpha = alpha > 0 ? std::min(alpha, 1.0) : 0;
    if (std::exchange(_alpha, alpha) != alpha)
        placementChanged();
}

const DisplayObject::Effects& DisplayObject::effects() const {
    static const Effects NONE;
    return _effects ? *_effects : NONE;
}

template <class Value>
void DisplayObject::setEffect(Value Effects::*field, Value value) {
    // Setting a default on an object without effects ends here, so nothing is allocated for it.
    if (effects().*field == value)
        return;
    if (!_effects)
        _effects = std::make_unique<Effects>();
    (*_effects).*field = std::move(value);
    _cache.reset();
    contentChanged();
}

void DisplayObject::setBlendMode(BlendMode mode) {
    setEffect(&Effects::blendMode, mode);
}

void DisplayObject::setColourTransform(const ColourTransform& transform) {
    setEffect(&Effects::colourTransform, transform);
}

void DisplayObject::setFilters(std::vector<Filter> filters) {
    // Brought into range before `setEffect` compares them, so a blur of 300 set twice is 255 both
    // times and changes nothing the second time. Negative and NaN widths become 0.
    for (Filter& filter : filters) {
        if (auto* blur = std::get_if<BlurFilter>(&filter)) {
            for (double* width : {&blur->blurX, &blur->blurY})
                *width = *width > 0 ? std::min(*width, MAX_BLUR) : 0;
            blur->quality = std::clamp(blur->quality, 0, MAX_BLUR_QUALITY);
        }
    }
    setEffect(&Effects::filters, std::move(filters));
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
    if (mask == this->mask())
        return;
    // The walk starts with the object itself. A mask found on this chain would close it into a
    // loop, and the walks in `markStale` and `requestRepaint` would not end. It throws before
    // anything has changed.
    for (const DisplayObject* above = this; above; above = above->shownThrough()) {
        if (above == mask.get())
            throw std::invalid_argument("an object cannot be masked by what it is part of");
    }
    if (const DisplayObjectPtr old = this->mask()) {
        // Cleared before the report, so that the old mask's own parent hears that it shows there
        // again.
        old->_masked = nullptr;
        old->placementChanged();
    }
    if (mask) {
        // A mask serves one object at a time, so the one it served before gives it up.
        if (mask->_masked)
            mask->_masked->setMask(nullptr);
        // Reported before `_masked` is set, while the news still goes to the parent that has shown
        // the mask as an ordinary child.
        mask->placementChanged();
        mask->_masked = this;
    }
    setEffect(&Effects::mask, std::move(mask));
}

void DisplayObject::setClipRect(const std::optional<QRectF>& rect) {
    setEffect(&Effects::clipRect, rect);
}

void DisplayObject::setCacheAsBitmap(bool cache) {
    setEffect(&Effects::cacheAsBitmap, cache);
}

Cursor DisplayObject::cursorAt(QPointF /*point*/) const {
    return _cursor;
}

DisplayObject* DisplayObject::objectAt(QPointF point) {
    // `point` is in this object's own coordinates. The extent is already cut to the clip rectangle
    // but leaves out the spread of a blur, so a blurred edge does not catch the pointer.
    if (!_visible || !_pointerEnabled || isMask() || !extent() || !extent()->contains(point))
        return nullptr;
    // `maskTransform` leads from the mask to this object, so its inverse takes the point into the
    // mask's coordinates.
    if (mask() && !MaskCoverage::covers(*mask(), maskTransform().inverted().map(point)))
        return nullptr;
    return hit(point);
}

DisplayObject* DisplayObject::hit(QPointF /*point*/) {
    return this;
}

void DisplayObject::aboutToDeliver() {
    // Going through the weak pointer gives null for an object that no `shared_ptr` owns, where
    // `shared_from_this` would throw.
    Turn::keepAlive(weak_from_this().lock());
}

std::optional<QRectF> DisplayObject::measurePainted(const std::optional<QRectF>& measured) const {
    return measured;
}

const std::optional<QRectF>& DisplayObject::extent() const {
    refresh();
    return _extent;
}

const std::optional<QRectF>& DisplayObject::paintedExtent() const {
    refresh();
    return _paintedExtent;
}

quint64 DisplayObject::revision() const {
    refresh();
    return _revision;
}

void DisplayObject::refresh() const {
    if (!_stale)
        return;
    _extent = measure();
    _paintedExtent = measurePainted(_extent);
    for (const Filter& filter : filters()) {
        if (const auto* blur = std::get_if<BlurFilter>(&filter); blur && _paintedExtent) {
            // The blur reaches out by half its width for each step of quality: a `blurX` of 4 at
            // quality 3 gives 6.
            _paintedExtent = Geometry::grown(*_paintedExtent, blur->blurX / 2 * blur->quality,
                                             blur->blurY / 2 * blur->quality);
        }
    }
    // Clipping comes after the filters, so it cuts off the blur's spread as well.
    if (clipRect()) {
        _extent = Geometry::intersection(_extent, *clipRect());
        _paintedExtent = Geometry::intersection(_paintedExtent, *clipRect());
    }
    _revision = ++lastRevision;
    // Cleared last, so an exception while measuring leaves the object stale and the next call
    // tries again.
    _stale = false;
}

void DisplayObject::contentChanged() {
    markStale();
    requestRepaint();
}

void DisplayObject::placementChanged() {
    // The object's own bounds and revision stay valid here. Moving a mask changes how the masked
    // object appears in its parent, so the news is handed on to that object. Without either link
    // there is nobody to tell.
    if (_masked) {
        _masked->placementChanged();
    } else if (_parent) {
        _parent->markStale();
        requestRepaint();
    }
}

void DisplayObject::markStale() {
    // A stale object has already passed the news up, so a run of changes does not climb the tree
    // each time.
    if (std::exchange(_stale, true))
        return;
    // What a mask lets through is no part of the masked object's content, but of its parent's.
    const DisplayObject* placed = this;
    while (placed->_masked)
        placed = placed->_masked;
    if (placed->_parent)
        placed->_parent->markStale();
}

void DisplayObject::requestRepaint() const {
    // A paint is already due and will take in this change too.
    if (_stage && _stage->needsPaint())
        return;
    const DisplayObject* top = this;
    for (; top->shownThrough(); top = top->shownThrough()) {
        // Nothing shows through an invisible object, so no paint is needed. A mask is let past
        // even when invisible, as its flag does not stop it from shaping what it masks.
        if (!top->_visible && !top->_masked)
            return;
    }
    if (top->_stage)
        top->_stage->invalidate();
}

const DisplayObject* DisplayObject::shownThrough() const {
    // For a mask, the way to the screen leads through the object it masks, even when it has a
    // parent of its own.
    return _masked ? _masked : _parent;
}

} // namespace qm
