/*
 * Loads a folio into a canvas, reports it and plays it, with or without buttons. `loadProject`
 * makes a fresh hidden canvas, whose news leads by way of a timer to `allLoaded` and on to
 * `doRun`. Apart from resuming, commands to play, pause or skip pass through `drive`, which holds
 * them back while `_state` is `Loading`. `_canvas` is null only in that state, so code that has
 * seen `Running` may use it directly.
 */
#include "ui/controls/QuillmarkPlayer.h"

#include "common/ui/utilities/ImageFunctions.h"
#include "common/ui/utilities/SupportLog.h"
#include "drawing/DrawCanvas.h"
#include "runtime/time/Clock.h"
#include "ui/symbols/LoadingSymbols.h"
#include "ui/symbols/VideoSymbols.h"

namespace qm {
namespace {

constexpr QRectF VIDEO_AREA(0, 0, QuillmarkPlayer::VIDEO_WIDTH, QuillmarkPlayer::VIDEO_HEIGHT);
// Close to the video's own shape: 196 / 110 and 750 / 422 both come to about 1.78.
constexpr QSize THUMBNAIL_SIZE(196, 110);

} // namespace

QuillmarkPlayer::QuillmarkPlayer(const XmlElement& folio, bool showControls)
    : _holder(ImageFunctions::createSpriteBox(VIDEO_WIDTH, VIDEO_HEIGHT, Theme::BLACK)) {
    _holder->setClipRect(VIDEO_AREA);
    addChild(_holder);
    loadProject(folio);
    if (showControls)
        addControls();
    // Added last, so that it lies above the video and the buttons.
    _loadingCircle = add<AssetLoadingCircle>();
    _loadingCircle->setPosition(VIDEO_AREA.center());
    _subscriptions += on(REMOVED_FROM_STAGE, this, &QuillmarkPlayer::stopAndCleanUp);
}

void QuillmarkPlayer::addControls() {
    _controls = add<VideoPlayControls>(QSizeF(VIDEO_WIDTH, PLAY_CONTROLS_HEIGHT));
    _controls->setY(VIDEO_HEIGHT);
    _subscriptions += _controls->btnPlay->on(PRESS, this, &QuillmarkPlayer::clickPlay);
    _subscriptions += _controls->btnPause->on(PRESS, this, &QuillmarkPlayer::pauseVideo);
    _subscriptions += _controls->btnNext->on(PRESS, this, &QuillmarkPlayer::clickNext);
    _subscriptions += _controls->btnPrev->on(PRESS, this, &QuillmarkPlayer::clickPrev);
    showPause();
}

double QuillmarkPlayer::height() const {
    return VIDEO_HEIGHT * scaleY() + (_controls ? PLAY_CONTROLS_HEIGHT : 0);
}

// `Hand::globalOffset` is shared by all players, so the one moved last sets it. It is in scaled
// units: an x of 100 at an app scale of 2 gives 200.
void QuillmarkPlayer::setX(double x) {
    Sprite::setX(x);
    Hand::globalOffset.setX(x * EnvironmentManager::appScale);
}

void QuillmarkPlayer::setY(double y) {
    Sprite::setY(y);
    Hand::globalOffset.setY(y * EnvironmentManager::appScale);
}

void QuillmarkPlayer::loadProject(const XmlElement& folio) {
    stopAndCleanUp();
    _canvas = std::make_shared<DrawCanvas>();
    _canvas->setPointerEnabled(false);
    // The black holder shows until `doRun` reveals the canvas.
    _canvas->setVisible(false);
    _canvas->setWidth(VIDEO_WIDTH);
    _canvas->setHeight(VIDEO_HEIGHT);
    // A folio with nothing to wait for has loaded before `createFromXML` returns, when nobody may be
    // listening to the player yet; so the news always travels by a later turn.
    _canvasEvents += _canvas->on(DrawCanvas::FULLY_LOADED,
                                 [this] { _canvasEvents += Clock::setTimeout(0, [this] { allLoaded(); }); });
    _canvasEvents += _canvas->on(DrawCanvas::FINISHED_RUN, this, &QuillmarkPlayer::finishedRun);
    _canvas->createFromXML(folio);
    _holder->addChild(_canvas);
}

void QuillmarkPlayer::stopAndCleanUp() {
    // The events go first, so that clearing the canvas cannot call back into the player. They
    // include the timer from `loadProject`, so a folio that is replaced just after loading does
    // not reach `allLoaded`.
    _canvasEvents.clear();
    _state = State::Loading;
    if (const auto canvas = std::exchange(_canvas, nullptr)) {
        canvas->removeFromParent();
        canvas->clear();
    }
}

QImage QuillmarkPlayer::getThumbnail() {
    return _canvas ? _canvas->getImageSnapshot(THUMBNAIL_SIZE.width(), THUMBNAIL_SIZE.height()) : QImage();
}

void QuillmarkPlayer::allLoaded() {
    // Set before `COMPLETE`, so that a listener may already use the player. If it loads another
    // folio there, the state is `Loading` again and `doRun` leaves the new canvas alone.
    _state = State::Ready;
    if (const auto circle = std::exchange(_loadingCircle, nullptr)) {
        circle->stop();
        circle->removeFromParent();
    }
    dispatch(COMPLETE);
    doRun();
}

void QuillmarkPlayer::doRun() {
    drive([this](DrawCanvas& canvas) {
        _state = State::Running;
        canvas.run();
        canvas.setVisible(true);
    });
    showPause();
    offerSkipping(true);
    // A run without elements never reports its end.
    if (_state == State::Running && _canvas->elementCount() == 0)
        finishedRun();
}

void QuillmarkPlayer::finishedRun() {
    _state = State::Ready;
    showPlay();
    offerSkipping(false);
}

void QuillmarkPlayer::clickPlay() {
    // Only a paused run goes on from where it stood. After the end, even if the canvas was paused
    // there, play starts a new run.
    if (_state == State::Running && _canvas->paused()) {
        _canvas->resume();
        showPause();
    } else {
        doRun();
    }
}

void QuillmarkPlayer::pauseVideo() {
    drive(&DrawCanvas::pause);
    showPlay();
}

// In these two the button changes first, because skipping may end the run and so offer play again.

void QuillmarkPlayer::clickNext() {
    showPause();
    drive([](DrawCanvas& canvas) { canvas.gotoNextPreviewPlayElement(true); });
}

void QuillmarkPlayer::clickPrev() {
    showPause();
    drive([](DrawCanvas& canvas) { canvas.gotoPrevious(true); });
}

void QuillmarkPlayer::drive(const std::function<void(DrawCanvas&)>& command) {
    try {
        if (_state != State::Loading)
            command(*_canvas);
    } catch (const std::exception& error) {
        SupportLog::report("ui.controls::QuillmarkPlayer", error.what(), LogLevel::CaughtError);
    }
}

void QuillmarkPlayer::offerPause(bool offered) {
    if (!_controls)
        return;
    _controls->btnPause->setVisible(offered);
    _controls->btnPlay->setVisible(!offered);
}

void QuillmarkPlayer::offerSkipping(bool offered) {
    if (!_controls)
        return;
    _controls->btnPrev->setVisible(offered);
    _controls->btnNext->setVisible(offered);
}

} // namespace qm
