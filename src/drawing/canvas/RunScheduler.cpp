/*
 * Drives a run as a chain of steps: `advance` picks the next element and sends the camera to it,
 * the arrival starts the drawing, and `elementFinished` leads back to `advance`, until
 * `beginEndSequence` closes the run. The steps share `_runDrawIndex`, which goes from -1, before
 * the first element, to the element count, after the last. `_paused` is also set by camera moves,
 * so a paused `_clock` is what marks a real pause. Jumps move the index, set the clock to the
 * document time of their target and, when the run is audible, seek the sounds to it.
 */
#include "drawing/canvas/RunScheduler.h"

#include "common/DrawGlobals.h"
#include "common/DrawOptions.h"
#include "common/ui/utilities/Reporters.h"
#include "common/ui/utilities/SupportLog.h"
#include "drawing/canvas/CanvasHands.h"
#include "drawing/canvas/CanvasSounds.h"
#include "drawing/canvas/ElementAccompaniment.h"
#include "drawing/canvas/ElementLayer.h"
#include "drawing/canvas/RunTiming.h"
#include "osprey/Debug.h"

namespace qm {
namespace {

constexpr double OPENING_MOVE = 1000;
constexpr double CLOSING_MOVE = 1000;
/// Going back passes over elements that last no longer than this.
constexpr double SHORT_ELEMENT = 500;

ElementTimes timesOf(const DrawImage& element) {
    return element.properties()->playTimes();
}

bool takesNoTime(const DrawImagePtr& element) {
    return element && timesOf(*element).total() == 0;
}

} // namespace

RunScheduler::RunScheduler(Canvas canvas, Listeners listeners)
    : _canvas(canvas), _listeners(std::move(listeners)) {}

void RunScheduler::setSlowMode(bool slowMode) {
    if (std::exchange(_slowMode, slowMode) == slowMode)
        return;
    _canvas.camera.setStepped(slowMode);
    for (const auto& element : _canvas.elements.views()) {
        element->slowMode = slowMode;
        element->setVisible(true);
    }
}

DrawImagePtr RunScheduler::current() const {
    return _canvas.elements.at(_runDrawIndex);
}

std::span<const DrawImagePtr> RunScheduler::reached() const {
    // Before the first element the index is -1 and the span is empty. After the last of 3 elements
    // it is 3, and the clamp cuts the 4 back to 3.
    return _canvas.elements.views().first(std::clamp(_runDrawIndex + 1, 0, _canvas.elements.count()));
}

double RunScheduler::timeTo(const DrawImage* element) {
    // Stored as well as returned, so asking about another element also changes what `elapsedTime`
    // reports.
    _elapsedTime = _canvas.elements.timeTo(element);
    return _elapsedTime;
}

double RunScheduler::timeToNow() {
    if (_runDrawIndex < 0)
        return _elapsedTime = 0;
    const double time = timeTo(current().get());
    if (!current()) {
        SupportLog::report(Reporters::DRAW_CANVAS,
                           "timeToNow: there is no element at index " + QString::number(_runDrawIndex),
                           LogLevel::CaughtError);
        Debug::error("Error on timeToNow, going to return " + numberToText(time));
    }
    return time;
}

double RunScheduler::runTime() const {
    // At 25 frames a second, 50 ticks stand for 2000 ms, however long they took to render.
    return _slowMode ? _ticks * 1000.0 / DrawGlobals::renderFrameRate : _clock.elapsed();
}

void RunScheduler::start(const DrawImage* from) {
    clearPause();
    if (_canvas.elements.count() == 0)
        return;
    for (const auto& element : _canvas.elements.views()) {
        element->stopAndRemovePath();
        element->setVisible(true);
        element->initForRun();
        element->hideOriginal();
        element->setPointerEnabled(false);
    }
    if (audible())
        _canvas.sounds.play(_canvas.options.loopSound);
    _clock.restart();
    _runDrawIndex = -1;
    _ticks = 0;
    // An element that is not in the layer gives -1 and the first gives 0; both start at the
    // beginning.
    if (const int index = _canvas.elements.indexOf(from); index > 0)
        skipTo(index);
    else
        advance(Step::InTurn);
    // Comes last, because `skipTo` goes through `next`, which can move the effects of passed
    // elements on.
    CanvasSounds::stopSoundEffects();
}

/// Leaves the canvas as a run would have left it on reaching the element, and jumps there.
void RunScheduler::skipTo(int index) {
    const auto earlier = _canvas.elements.views().first(static_cast<std::size_t>(index));
    for (const auto& element : earlier)
        element->showOriginal();
    // A second pass, so that an element which stands later in the list than the morph that removes
    // it is not shown again.
    for (const auto& element : earlier) {
        const ElementProperties& record = *element->properties();
        if (record.drawStyle == ElementProperties::DRAW_STYLE_MORPH && record.morphRemoveOld)
            _canvas.elements.byID(record.morphFromID)->hideOriginal();
    }
    _runDrawIndex = index - 1;
    next(true);
}

void RunScheduler::stopAllRuns() {
    if (std::exchange(_running, false))
        _canvas.camera.stop();
    _clock.resume();
    for (const auto& element : _canvas.elements.views()) {
        element->stopAndRemovePath();
        element->showOriginal();
        if (ElementContent* content = element->content())
            content->rewind();
        element->setPointerEnabled(true);
    }
    _canvas.hands.hand()->hideHand();
}

void RunScheduler::reset() {
    _runDrawIndex = 0;
    _paused = false;
}

void RunScheduler::elementFinished() {
    if (current())
        advance(Step::InTurn);
}

void RunScheduler::advance(Step step) {
    _running = true;
    Approach planned{.wait = 0, .move = OPENING_MOVE};
    if (const DrawImagePtr done = current())
        planned = {.wait = timesOf(*done).pause, .move = timesOf(*done).transition};
    // Must follow the reading of `planned`, since it can move the index to a later element.
    if (takesNoTime(current()))
        showZeroTimeElements();

    ++_runDrawIndex;
    if (!current()) {
        beginEndSequence(step == Step::InTurn ? std::max(planned.wait, waitForVoice()) : planned.wait);
        return;
    }

    _canvas.hands.readyFor(*current()->properties(), _canvas.camera.visibleArea().width());
    const double start = timeToNow();
    // In turn, the clock runs on and the approach absorbs the drift; a jump sets the clock to the
    // element's start instead.
    if (step != Step::InTurn)
        _clock.restart(start);
    // Say the next start is 8000 and the planned wait 500. A drawing that ended at 6900 leaves
    // 1100 ms: wait 500, move 600, if that is not below the shortest move. One that ended at 7600
    // leaves 400, so the move becomes a cut after the wait of 500.
    const Approach approach = correctedApproach(planned, start - runTime());
    const double wait = step == Step::JumpWithoutPause ? 0 : approach.wait;
    gotoCameraPosition(current(), {.time = approach.move, .wait = wait, .drawAfter = true});
}

/// Shows the current element and the zero-time ones that follow it, and makes the last of them current.
void RunScheduler::showZeroTimeElements() {
    current()->showStraightAway();
    // Past the end `at` gives null, which `takesNoTime` answers with false, so the loop stops at
    // the last element.
    while (takesNoTime(_canvas.elements.at(_runDrawIndex + 1))) {
        ++_runDrawIndex;
        current()->showStraightAway();
    }
}

void RunScheduler::beginEndSequence(double wait) {
    // From here `current()` is null, so that a late `elementFinished` or a `pause` does nothing.
    _runDrawIndex = _canvas.elements.count();
    const DrawImagePtr last = _canvas.elements.at(_runDrawIndex - 1);
    last->showStraightAway();
    const CameraMove closing{.time = CLOSING_MOVE, .wait = wait, .finish = true};
    if (_canvas.options.zoomAtEnd) {
        moveCamera([this] { return _canvas.camera.viewOfAll(); }, closing);
    } else if (_slowMode || wait > 0) {
        gotoCameraPosition(last, closing);
    } else {
        // Skipping the last element on the way to it leaves a move that would draw it after the finish.
        _canvas.camera.stop();
        everythingFinished();
    }
}

/// A drawing ends up to a tenth early. After a long last one, the usual wait and the closing move are over
/// before the voice is, and the finish would fade it out in mid-sentence.
double RunScheduler::waitForVoice() const {
    if (!audible() || !_canvas.sounds.voiceoverTrack)
        return 0;
    const DrawImagePtr& last = _canvas.elements.views().back();
    const double drawnBy = _canvas.elements.timeTo(last.get()) + timesOf(*last).draw;
    // A last element drawn by 25000, a voice of 24500 ms and a run time of 22600 give 900; with
    // the closing move of 1000 the run then ends at 24500. The result is negative when too little
    // of the voice is left, and the caller's maximum then keeps the planned wait.
    return std::min(drawnBy, _canvas.sounds.voiceoverTrack->lengthInSec() * 1000) - runTime() - CLOSING_MOVE;
}

void RunScheduler::everythingFinished() {
    // The state is settled before the listener is told, so that a run started from there is not
    // undone here.
    _running = false;
    _paused = false;
    _canvas.elements.setVisible(true);
    _canvas.hands.hand()->hideHand();
    _canvas.sounds.fadeOut();
    _listeners.finished();
}

void RunScheduler::moveCamera(CanvasCamera::Destination destination, const CameraMove& move,
                              const DrawImagePtr& element) {
    _paused = true;
    std::function<void()> onArrival;
    if (move.drawAfter && element) {
        _canvas.hands.hand()->setFollowMode(false);
        onArrival = [this, element] { element->draw(_canvas.hands.hand()); };
    } else if (move.finish) {
        onArrival = [this] { everythingFinished(); };
    } else {
        onArrival = [this] {
            _paused = false;
            _listeners.cameraSettled();
        };
    }
    _canvas.camera.moveTo(std::move(destination), move.time, move.wait, std::move(onArrival));
}

void RunScheduler::gotoCameraPosition(const DrawImagePtr& element, const CameraMove& move) {
    // The view is worked out when the camera calls the function, not at this point.
    if (element)
        moveCamera([this, element] { return _canvas.camera.runViewOf(*element); }, move, element);
}

void RunScheduler::reframe() {
    if (_canvas.camera.moving())
        _canvas.camera.retarget();
    else if (current() && _clock.paused())
        _canvas.camera.jumpTo(_canvas.camera.runViewOf(*current())); // The arrival of a move would unpause.
    else
        gotoCameraPosition(current(), {.time = 0});
}

void RunScheduler::pause() {
    if (!current())
        return;
    _paused = true;
    DrawGlobals::isCanvasPaused = true;
    // Paused a second time, the sounds would forget where they stand.
    if (!_running || _clock.paused())
        return;
    _clock.pause();
    ElementAccompaniment::pause(reached());
    _canvas.sounds.pause();
    current()->pause();
    _canvas.camera.pause();
}

void RunScheduler::resume() {
    if (!_paused || !current())
        return;
    const bool wasStopped = _clock.paused(); // Otherwise `_paused` stood only for a camera move.
    // Resumes the clock too, which is why its state was read first.
    clearPause();
    if (!wasStopped)
        return;
    ElementAccompaniment::resume(reached());
    _canvas.sounds.resume();
    current()->resume();
    _canvas.camera.resume();
}

void RunScheduler::clearPause() {
    _paused = false;
    DrawGlobals::isCanvasPaused = false;
    _clock.resume();
}

void RunScheduler::leavePauseForJump() {
    // Asked before `clearPause`, which resumes the clock. The current drawing is not resumed, as
    // the jump stops it anyway.
    if (_clock.paused())
        ElementAccompaniment::resume(reached());
    clearPause();
}

void RunScheduler::next(bool noPause) {
    leavePauseForJump();
    if (_runDrawIndex >= _canvas.elements.count() || _canvas.elements.count() == 0)
        return;
    // Must come before `advance`, as `reached()` ends at the current element.
    if (audible())
        ElementAccompaniment::skipAhead(reached());
    stopCurrentDraw(false);
    advance(noPause ? Step::JumpWithoutPause : Step::Jump);
    const double time = timeToNow();
    // A step past the last element can finish the run at once, and then the sounds have already
    // been told to fade out.
    if (audible() && _running)
        _canvas.sounds.seek(time);
}

void RunScheduler::previous(bool noPause) {
    leavePauseForJump();
    if (_canvas.elements.count() == 0) {
        timeToNow();
        return;
    }
    _runDrawIndex = std::min(_runDrawIndex, _canvas.elements.count());
    // From index 5 with a long element 4, the two steps below lead to 3 and `advance` draws 4
    // again. If element 4 lasts 300 ms, the loop first goes back to 4, and a long element 3 is
    // drawn.
    while (_runDrawIndex > 1 && isShort(*_canvas.elements.at(_runDrawIndex - 1)))
        goBackOverCurrent();
    // Once to the element that is drawn again, and once more because the step goes on by one.
    goBackOverCurrent();
    goBackOverCurrent();
    advance(noPause ? Step::JumpWithoutPause : Step::Jump);
    if (audible() && _running)
        _canvas.sounds.seek(_elapsedTime);
}

void RunScheduler::goBackOverCurrent() {
    if (current())
        ElementAccompaniment::silence(*current());
    stopCurrentDraw(true);
    // Stops at -1, so that from the first element `advance` still leads to element 0.
    _runDrawIndex = std::max(_runDrawIndex - 1, -1);
}

void RunScheduler::moveForward() {
    // During a pause or on the way to an element, the step back makes `next` lead to that same
    // element, without the wait before it.
    if (_paused)
        goBackOverCurrent();
    next(true);
}

void RunScheduler::resumeFromPrevious() {
    resume();
    _canvas.sounds.resumeUnlessOver(_elapsedTime);
}

bool RunScheduler::isShort(const DrawImage& element) const {
    const DrawTween& tween = _canvas.camera.tween();
    const ElementTimes times = timesOf(element);
    // An element without drawing time also counts as short while the camera waits or moves,
    // whatever its own pause: one with draw 0 and pause 2000 is then passed over.
    return times.total() <= SHORT_ELEMENT || (times.draw == 0 && (tween.inPause() || tween.inTransition()));
}

void RunScheduler::stopCurrentDraw(bool hide) {
    const DrawImagePtr element = current();
    if (!element)
        return;
    element->stopAndRemovePath();
    if (hide)
        element->hideOriginal();
    else
        element->showOriginal();
    _canvas.hands.hand()->liftUp();
}

void RunScheduler::tick() {
    if (!_slowMode || !_running)
        return;
    ++_ticks;
    if (_canvas.camera.moving()) {
        _canvas.camera.tick(DrawGlobals::renderFrameRate);
        // On the frame on which the camera arrives, the element gets two ticks.
        tickCurrentElement();
    }
    tickCurrentElement();
    // Elements before the current one may have content that keeps moving after their turn. During
    // the closing move the index equals the count, so the last element is included.
    for (int index = 0; index < std::min(_runDrawIndex, _canvas.elements.count()); ++index)
        _canvas.elements.at(index)->backgroundTick(DrawGlobals::renderFrameRate);
}

void RunScheduler::tickCurrentElement() {
    if (_canvas.camera.moving() || !current())
        return;
    if (takesNoTime(current()))
        advance(Step::InTurn);
    else
        current()->tick(DrawGlobals::renderFrameRate);
}

} // namespace qm
