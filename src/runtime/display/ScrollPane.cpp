/*
 * Scrolls content by moving a carrier inside a clipped viewport, with bars drawn on top. Changes
 * of position go through `scrollTo`, which keeps them in range, moves the carrier, redraws the
 * bars and raises `SCROLL` if the position differs. A press starts a drag that listens on the
 * stage until the release; a fast release or a turn of the wheel then hands over to a glide. Code
 * that sets the position directly cancels the glide first, or its next step would overwrite the
 * new place.
 */
#include "runtime/display/ScrollPane.h"

#include "runtime/display/Stage.h"
#include "runtime/time/Clock.h"
#include "runtime/time/Tween.h"

namespace qm {
namespace {

/// How far a press may wander and still be a tap.
constexpr double DRAG_THRESHOLD = 14;
/// The speed at release is that of the last so many milliseconds; slower than `MIN_SPEED` units a
/// millisecond, the content just stops.
constexpr double SPEED_WINDOW = 100;
constexpr double MIN_SPEED = 0.1;
constexpr double INERTIA_TIME = 700;
constexpr double WHEEL_TIME = 120;

constexpr double BAR_WIDTH = 8;
constexpr double BAR_INSET = 4;
constexpr double BAR_MIN_LENGTH = 48;
/// The width of the strip along the edge in which a press takes hold of the bar.
constexpr double BAR_GRIP = 20;

} // namespace

ScrollPane::ScrollPane() : _viewport(add()), _carrier(_viewport->add()), _bars(add()) {
    _bars->setVisible(false);
    // Presses fall through the bars to what is beneath; `press` finds a bar by the pointer's
    // position instead.
    _bars->setPointerEnabled(false);
    _input += on(PRESS, this, &ScrollPane::press);
    _input += on(WHEEL, this, &ScrollPane::turnWheel);
    // A drag's listeners sit on the stage, so they have to go when the pane leaves it.
    _input += on(REMOVED_FROM_STAGE, [this] { _dragInput.clear(); });
    layOut();
}

void ScrollPane::setWidth(double width) {
    // Resizes the window onto the content, where the base setter would scale the object.
    _size.setWidth(width);
    layOut();
}

void ScrollPane::setHeight(double height) {
    _size.setHeight(height);
    layOut();
}

DisplayObjectPtr ScrollPane::setScrollContent(const DisplayObjectPtr& content) {
    _glide.cancel();
    _carrier->removeChildren();
    _content = content;
    if (content)
        _carrier->addChild(content);
    // New content starts at its top left; `SCROLL` is raised only if the old content had been
    // scrolled.
    scrollTo({});
    return content;
}

void ScrollPane::setScrollX(double x) {
    _glide.cancel();
    scrollTo({x, scrollY()});
}

void ScrollPane::setScrollY(double y) {
    _glide.cancel();
    scrollTo({scrollX(), y});
}

void ScrollPane::setDirection(Direction direction) {
    _direction = direction;
    // Going to the current position again fits it to the new range: an axis that no longer scrolls
    // has a range of 0 and returns to 0.
    scrollTo(_scroll);
}

void ScrollPane::setScrollBarColour(Rgb colour) {
    _barColour = colour;
    drawBars();
}

void ScrollPane::setScrollBarEndInset(double inset) {
    _barEndInset = std::max(0.0, inset);
    drawBars();
}

void ScrollPane::showScrollBars() {
    _bars->setVisible(true);
    drawBars();
}

void ScrollPane::setEnabled(bool enabled) {
    _enabled = enabled;
    // A drag or glide under way ends where it is. The scroll setters still work on a disabled
    // pane.
    if (!enabled) {
        _glide.cancel();
        _dragInput.clear();
    }
}

void ScrollPane::scrollEnd() {
    _bars->setVisible(false);
}

QPointF ScrollPane::range() const {
    if (!_content)
        return {};
    // The furthest scroll on each axis: content 500 high in a pane of 200 gives 300, and content
    // that fits gives 0.
    return {_direction == Direction::Vertical ? 0 : std::max(0.0, _content->width() - _size.width()),
            _direction == Direction::Horizontal ? 0 : std::max(0.0, _content->height() - _size.height())};
}

QPointF ScrollPane::withinRange(QPointF position) const {
    const QPointF limit = range();
    // With 0 as its first argument, `std::max` also turns a NaN into 0.
    return {std::min(std::max(0.0, position.x()), limit.x()),
            std::min(std::max(0.0, position.y()), limit.y())};
}

double ScrollPane::barTrack(double side) const {
    return std::max(0.0, side - 2 * BAR_INSET - _barEndInset);
}

QRectF ScrollPane::barRect(Qt::Orientation orientation) const {
    const bool vertical = orientation == Qt::Vertical;
    const double limit = vertical ? range().y() : range().x();
    // The empty rectangle tells `drawBars` and `press` that there is no bar, and the division by
    // `limit` below is never reached with 0.
    if (limit <= 0)
        return {};
    // Transposed for the level bar, so that from here on the height runs along the bar and the
    // width across it.
    const QSizeF size = vertical ? _size : _size.transposed();
    const double track = barTrack(size.height());
    // The bar takes the share of the track that the pane takes of the content. With a side of 200,
    // a range of 300 and no end inset, the track is 192 and the bar 76.8 long; at scroll 150 it
    // starts at 4 + 115.2 / 2 = 61.6.
    const double length = std::max(BAR_MIN_LENGTH, track * size.height() / (size.height() + limit));
    const double along = BAR_INSET + (track - length) * (vertical ? scrollY() : scrollX()) / limit;
    const double across = size.width() - BAR_INSET - BAR_WIDTH;
    return vertical ? QRectF(across, along, BAR_WIDTH, length) : QRectF(along, across, length, BAR_WIDTH);
}

void ScrollPane::drawBars() {
    Graphics& bars = _bars->graphics();
    bars.clear();
    for (const Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
        if (const QRectF bar = barRect(orientation); !bar.isEmpty()) {
            // The edge keeps a pale bar in sight on pale content.
            bars.lineStyle({.width = 1.5, .alpha = 0.35});
            bars.beginFill(_barColour, 0.8);
            bars.drawRoundRect(bar.x(), bar.y(), bar.width(), bar.height(), BAR_WIDTH, BAR_WIDTH);
        }
    }
}

void ScrollPane::layOut() {
    // An unseen background takes the presses between the content's parts.
    Graphics& background = _viewport->graphics();
    background.clear();
    background.beginFill(0, 0);
    background.drawRect(0, 0, _size.width(), _size.height());
    // The clip belongs to the viewport, which stays put while the carrier moves inside it.
    _viewport->setClipRect(QRectF({}, _size));
    // A larger pane has a smaller range, so the old position may have to move back.
    scrollTo(_scroll);
}

void ScrollPane::scrollTo(QPointF position) {
    // Set before the carrier and the bars, which follow from it. The event comes last, so its
    // handlers find everything in place.
    const QPointF before = std::exchange(_scroll, withinRange(position));
    _carrier->setPosition(-_scroll);
    drawBars();
    if (_scroll != before)
        dispatch(SCROLL);
}

void ScrollPane::press(const PointerEvent& event) {
    if (!_enabled || !stage())
        return;
    const QPointF point = globalToLocal(event.stagePosition);
    _drag = {.start = point, .startScroll = _scroll};

    const QRectF upright = barRect(Qt::Vertical), level = barRect(Qt::Horizontal);
    // Content units per unit of pointer travel on a bar: a range of 300 over 115.2 of free track
    // gives about 2.6. The floor of 1 prevents a division by zero when the bar fills its track.
    const auto gearing = [this](double limit, double side, double length) {
        return limit / std::max(1.0, barTrack(side) - length);
    };
    // Bars are tested before text, so they can be gripped over a text field. In the corner where
    // both strips meet, the upright bar wins.
    if (!upright.isEmpty() && point.x() > _size.width() - BAR_GRIP) {
        _drag.gearing = {0, gearing(range().y(), _size.height(), upright.height())};
        _drag.onBar = true;
    } else if (!level.isEmpty() && point.y() > _size.height() - BAR_GRIP) {
        _drag.gearing = {gearing(range().x(), _size.width(), level.width()), 0};
        _drag.onBar = true;
    } else if (event.target->cursorAt(event.target->globalToLocal(event.stagePosition)) == Cursor::Text) {
        return; // Dragging over text selects it.
    }

    // A press that stops flying content is not meant for what happens to be under it.
    if (_glide.active() && (_glideTarget - _scroll).manhattanLength() > DRAG_THRESHOLD)
        stage()->cancelTap();
    // Caught in flight, the content follows the pointer at once, without the threshold. This must
    // be read before the glide is cancelled.
    _drag.moving = _glide.active();
    _glide.cancel();
    _dragInput.clear();
    _dragInput += stage()->on(MOVE, this, &ScrollPane::drag);
    _dragInput += stage()->on(RELEASE, this, &ScrollPane::release);
}

void ScrollPane::drag(const PointerEvent& event) {
    // A move with the button up ends the drag just as a release would.
    if (!event.buttonDown) {
        release();
        return;
    }
    const QPointF travel = globalToLocal(event.stagePosition) - _drag.start;
    // Once past the threshold, the drag goes on even if the pointer comes back within it.
    if (std::hypot(travel.x(), travel.y()) > DRAG_THRESHOLD) {
        stage()->cancelTap();
        _drag.moving = true;
    }
    if (!_drag.moving)
        return;
    showScrollBars();
    // Reckoned from the start of the press, not from the last step, so travel beyond an end is not
    // lost count of: the content stays under the returning pointer.
    scrollTo(_drag.startScroll + QPointF(travel.x() * _drag.gearing.x(), travel.y() * _drag.gearing.y()));
    _drag.trail.emplace_back(Clock::now(), _scroll);
}

void ScrollPane::release() {
    _dragInput.clear();
    if (!_drag.moving)
        return;
    const double now = Clock::now();
    // Finds the oldest step still inside the window: with steps at 0, 950 and 990 and a release at
    // 1000, the speed is taken from 950. A pointer held still for longer than the window finds
    // none, and the content stops.
    const auto since = std::ranges::find_if(
        _drag.trail, [now](const auto& step) { return now - step.first <= SPEED_WINDOW; });
    const bool thrown = !_drag.onBar && since != _drag.trail.end() && since->first < now;
    // At 0.5 units a millisecond the glide aims 0.5 * 700 / 2 = 175 units ahead. A drag on a bar
    // never throws.
    const QPointF speed = thrown ? (_scroll - since->second) / (now - since->first) : QPointF();
    // The glide sets off at twice its mean speed.
    if (speed.manhattanLength() > MIN_SPEED)
        glideTo(_scroll + speed * INERTIA_TIME / 2, INERTIA_TIME);
    else
        scrollEnd();
}

void ScrollPane::turnWheel(const PointerEvent& event) {
    if (!_enabled || range().isNull())
        return;
    // Reached only when there is something to scroll; otherwise the wheel goes on to the
    // ancestors, such as an outer pane.
    event.stopPropagation();
    const QPointF step = range().y() > 0 ? QPointF(0, event.wheelDelta) : QPointF(event.wheelDelta, 0);
    showScrollBars();
    // Quick turns add up from where the glide is heading, not from where it has got to. Fitting
    // the target to the range here lets `glideTo` use the full time.
    glideTo(withinRange((_glide.active() ? _glideTarget : _scroll) + step), WHEEL_TIME);
}

void ScrollPane::glideTo(QPointF target, double duration) {
    // Content thrown at an end slows down in time for it, having set off at the same speed.
    _glideTarget = withinRange(target);
    // A throw aimed 200 units ahead with only 50 left gets a quarter of the time, 175 of 700 ms. A
    // glide to the current place would divide 0 by 0, hence the 1.
    const double wanted = (target - _scroll).manhattanLength();
    const double share = wanted > 0 ? (_glideTarget - _scroll).manhattanLength() / wanted : 1;
    _glide =
        Tween{.duration = duration * share,
              .apply = [this, from = _scroll](double done) { scrollTo(from + (_glideTarget - from) * done); },
              .done = [this] { scrollEnd(); }}
            .start();
}

} // namespace qm
