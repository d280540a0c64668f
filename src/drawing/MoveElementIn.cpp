/*
 * Picks a direction from the element's record, takes a hand and moves the view to a start point,
 * after which each tick places the view on an eased path back to its place. A run that finishes,
 * is stopped or is replaced goes through `cancel`, which returns the view to where `moveIn` found
 * it. Frame ticks and the caller's own ticks share one `tick`, so both count steps alike.
 */
#include "drawing/MoveElementIn.h"

#include "common/DrawGlobals.h"
#include "drawing/handUtils/AssetHandFlat.h"
#include "runtime/time/Clock.h"

namespace qm {
namespace {

/// Start points are placed as if the canvas were a square of this side.
constexpr double CANVAS_SIDE = 1024;

/// Where a move-in starts along one axis.
enum class Start { Before, InLine, Beyond, FarBeyond };

struct Direction {
    Start x;
    Start y;
    double handRotation;
};

/// In the order of `Compass`.
constexpr std::array<Direction, 8> DIRECTIONS{{
    {Start::Before, Start::Before, 169},
    {Start::InLine, Start::Before, 180},
    {Start::Beyond, Start::Before, 191},
    {Start::FarBeyond, Start::InLine, -90},
    {Start::Beyond, Start::Beyond, -11},
    {Start::InLine, Start::Beyond, 0},
    {Start::Before, Start::Beyond, 11},
    {Start::Before, Start::InLine, 90},
}};

/// In stage coordinates, as `place` is.
double startAt(Start start, double place, double extent, double scale) {
    // With an extent of 200 and a scale of 0.5, `Before` gives -50 and `Beyond` gives 562, each
    // half the scaled extent outside an edge (0 and 512). `FarBeyond` gives 768 whatever the
    // extent.
    switch (start) {
    case Start::Before: return -extent / 2 * scale;
    case Start::Beyond: return (CANVAS_SIDE + extent / 2) * scale;
    case Start::FarBeyond: return (CANVAS_SIDE + CANVAS_SIDE / 2) * scale;
    case Start::InLine: break;
    }
    return place;
}

int compassOf(const ElementProperties& record) {
    // Only 0 to 7 index the table; a record holding -1 or 8 gets `SOUTH_EAST`.
    const bool known = record.movinCompass >= 0 && record.movinCompass < std::ssize(DIRECTIONS);
    return known ? record.movinCompass : Compass::SOUTH_EAST;
}

} // namespace

void MoveElementIn::moveIn(const DrawImagePtr& view, const Options& options) {
    // Has to come before `_view` changes and before the position is read: a restart halfway would
    // otherwise take the halfway point for the view's place.
    cancel();
    _view = view;
    _targetTime = options.targetTime;
    _frameRate = options.frameRate;
    _showHand = options.showHand;

    const ElementProperties& record = *view->properties();
    const int compass = compassOf(record);
    const Direction& direction = DIRECTIONS.at(compass);
    takeHand(options, record.movinAllowRotate ? direction.handRotation : 0);
    _equationXY.choose(record.movinArc, compass, record.movinFlow);

    const double scale = std::abs(options.handScale) * DrawGlobals::getScaleUp();
    const QPointF place = view->localToGlobal({});
    const QPointF start(startAt(direction.x, place.x(), view->width(), scale),
                        startAt(direction.y, place.y(), view->height(), scale));
    _finishPos = view->position();
    // `globalToLocal` measures from the view's own origin, so it gives an offset from the place,
    // and it must be read while the view still stands there. Without scaling or rotation, a place
    // of (300, 200) and a start of (-50, 200) give the offset (-350, 0).
    _begin = _finishPos + view->globalToLocal(start);
    view->setPosition(_begin);

    _moving = true;
    if (!options.slowMode)
        _frames = Clock::onFrame([this] { tick(_frameRate); });
}

void MoveElementIn::takeHand(const Options& options, double rotation) {
    if (!options.handLayer)
        return;
    const CustomHandPtr record = options.hand ? options.hand->customHand() : nullptr;
    // Only an image hand with a clip of its own is used; any other choice, or none, falls back to
    // the shared flat hand.
    if (record && !record->isEmbeddedHand() && record->handAsset) {
        _moveHand = record->handAsset;
    } else {
        if (!HAND_FLAT)
            HAND_FLAT = std::make_shared<AssetHandFlat>();
        _moveHand = HAND_FLAT;
    }
    if (_moveHand->parent() != options.handLayer.get())
        options.handLayer->addChild(_moveHand);
    _moveHand->setScale(std::abs(options.handScale));
    _moveHand->setRotation(rotation);
    // Hidden until the first step has placed it, so it does not appear at an old position.
    _moveHand->setVisible(false);
}

void MoveElementIn::releaseHand() {
    // Emptying the member first makes a second release do nothing.
    const DisplayObjectPtr hand = std::move(_moveHand);
    if (!hand)
        return;
    hand->setVisible(false);
    if (hand == HAND_FLAT)
        hand->removeFromParent();
    // An image hand's clip goes back to the drawing hand, which scales it on its own.
    hand->setScale(1);
    hand->setRotation(0);
}

void MoveElementIn::tick(double frameRate) {
    _frameRate = frameRate;
    const DrawImagePtr view = _view.lock();
    if (DrawGlobals::isCanvasPaused || !view || !_moving)
        return;
    view->showOriginal();
    const double steps = frameRate * _targetTime / 1000;
    // For 1000 ms at 25 steps a second, the first 24 ticks move the view and the 25th ends the
    // run. A time of 0 ends it on the first tick.
    if (_ticksDone + 1 < steps) {
        step(*view, steps);
        ++_ticksDone;
    } else {
        // The run is cleared before the event goes out, so a listener finds the view at its place
        // and can start another run that this call does not then cancel.
        cancel();
        dispatch(ALL_DONE);
    }
}

void MoveElementIn::step(DrawImage& view, double steps) {
    // The eased share of the way, times `steps`, is a warped step number for the path equations: a
    // share of 0.25 in 40 steps gives 10.
    const double time = _equationXY.flow(_ticksDone, 0, 1, steps) * steps;
    const QPointF way = _finishPos - _begin;
    view.setPosition(_equationXY.x(time, _begin.x(), way.x(), steps),
                     _equationXY.y(time, _begin.y(), way.y(), steps));
    if (_moveHand && _moveHand->parent() != nullptr) {
        _moveHand->setVisible(_showHand);
        _moveHand->setPosition(_moveHand->parent()->globalToLocal(view.localToGlobal({})));
    }
}

void MoveElementIn::cancel() {
    releaseHand();
    // Once a run is over the view is left alone, since it may have been moved elsewhere in the
    // meantime.
    if (const DrawImagePtr view = _view.lock(); view && _moving)
        view->setPosition(_finishPos);
    _moving = false;
    _ticksDone = 0;
    _frames.cancel();
}

} // namespace qm
