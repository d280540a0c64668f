/*
 * Steps through decoded GIF frames by comparing a tick count with the end of each frame, converted
 * to ticks. `prep` fills the decoder, `startRunning` sums the delays and resets the counters, and
 * `tick` then handles the loop, the end of the element's time and the change of frame, in that
 * order. One counter follows the element's time and another the present pass of the animation. The
 * clock serves only the elapsed and remaining times and has no say in which frame shows.
 */
#include "drawing/PlayGIF.h"

#include "common/DrawGlobals.h"
#include "common/ui/utilities/SupportLog.h"
#include "drawing/GIFtoXML.h"
#include "drawing/element/GIFLoopOptions.h"
#include "osprey/Debug.h"
#include "runtime/display/Rasterise.h"
#include "runtime/time/Clock.h"

namespace qm {
namespace {

constexpr double LENGTH_WITHOUT_DELAYS_MS = 500;

} // namespace

// Players that share a decoder also share its clearing: `cleanUp` on one takes the frames from the
// others.
PlayGIF::PlayGIF(const PlayGIF* original)
    : _gif(original ? original->_gif : std::make_shared<GifFrameSource>()),
      _gifSize(original ? original->_gifSize : 0) {}

bool PlayGIF::prep(const XmlElement& data) {
    const Result<QByteArray> file = GIFtoXML::decode(data);
    auto status = GifFrameSource::STATUS_FORMAT_ERROR;
    if (!file) {
        Debug::error("invalid GIF file: " + file.error());
        SupportLog::report("drawing::PlayGIF", "prep: Invalid GIF file: " + file.error(),
                           LogLevel::CaughtError);
    } else {
        _gifSize = static_cast<quint32>(file->size());
        // A decoder that already has frames keeps them, and the new data then only sets the size.
        status = _gif->getFrameCount() < 1 ? _gif->read(*file) : GifFrameSource::STATUS_OK;
    }
    // Only data that is no Base64 at all reaches the support log; a file that the decoder refuses, the
    // console.
    if (status != GifFrameSource::STATUS_OK) {
        Debug::error("unable to load GIF");
        return false;
    }
    _picture->setImage(_gif->getImage().bitmapData);
    return true;
}

void PlayGIF::startRunning(double targetTime, bool slowMode, const QString& loopOption, bool keepRunning) {
    // Drops an old frame subscription, which would otherwise go on ticking a run that the caller
    // means to tick.
    stopRunning();
    _targetTime = targetTime;
    _keepRunning = keepRunning;
    if (loopOption == GIFLoopOptions::FIT_TO_TIME)
        _timing = Timing::FitToTime;
    else
        _timing = loopOption == GIFLoopOptions::ORIGINAL_TIME ? Timing::Loop : Timing::Unknown;

    _gifLength = defaultTiming();
    // Delays of 100, 50 and 200 become 100, 150 and 350. The list has at least one entry, which
    // `frameEnd` relies on when it calls `back`.
    _delaySums.assign(1, _gif->getDelay(0));
    for (int index = 1; index < _gif->getFrameCount(); ++index)
        _delaySums.push_back(_delaySums.back() + _gif->getDelay(index));

    _movedOn = false;
    _eachTick = 0;
    _clock.restart();
    restartPass();

    // A time that is zero, negative, infinite or not a number ends the run at once, with the first
    // frame showing.
    _playing = std::isfinite(targetTime) && targetTime > 0;
    if (!_playing)
        dispatch(FINISHED_GIF);
    else if (!slowMode)
        listenToFrames();
}

void PlayGIF::stopRunning() {
    _playing = false;
    _frames.cancel();
}

void PlayGIF::listenToFrames() {
    if (_playing && !_frames.active())
        _frames = Clock::onFrame([this] { tick(); });
}

void PlayGIF::pause() {
    _frames.cancel();
    _clock.pause();
}

void PlayGIF::resume(bool force) {
    _clock.resume();
    if (_keepRunning || force)
        listenToFrames();
}

void PlayGIF::backgroundTick(double tickRate) {
    if (_keepRunning)
        tick(tickRate);
}

void PlayGIF::tick(double tickRate) {
    if (!_playing)
        return;
    const double targetTicks = _targetTime * tickRate / 1000;
    const double ownTicks = _gifLength * tickRate / 1000;
    ++_eachTick;
    ++_currentTick;
    checkLoop(targetTicks, ownTicks);

    // 2000 ms at 25 ticks a second is 50 ticks, so the time is up on the 51st.
    const bool timeIsUp = _eachTick > targetTicks;
    if (timeIsUp && _keepRunning)
        carryOn(targetTicks, ownTicks);
    else if (timeIsUp)
        stopRunning();

    if (_playing && _currentTick >= frameEnd(_currentFrame, tickRate))
        nextGifFrame(tickRate);
    // Last of all, because the handler may stop or restart this player.
    if (timeIsUp && !std::exchange(_movedOn, true))
        dispatch(FINISHED_GIF);
}

void PlayGIF::checkLoop(double targetTicks, double ownTicks) {
    if (_timing == Timing::Loop && _currentTick >= ownTicks) {
        restartPass();
    } else if (_timing == Timing::FitToTime && _currentTick >= targetTicks) {
        // Unless the player keeps running, only the count returns to 0. The picture stays on the
        // frame it reached, so the first one does not flash up just before the stop.
        _currentTick = 0;
        if (_keepRunning)
            restartPass();
    }
}

/// Begins another stretch of the element's time.
void PlayGIF::carryOn(double targetTicks, double ownTicks) {
    _eachTick = 0;
    if (_currentTick >= ownTicks || (_timing == Timing::FitToTime && targetTicks >= ownTicks)) {
        _currentTick = 0;
        if (_currentFrame == _gif->getFrameCount() - 1)
            _currentFrame = 0;
        adjustGifFrame(_currentFrame);
    } else if (_timing == Timing::Loop && _currentTick >= targetTicks) {
        // Reached by a loop longer than the element's time: with 80 ticks of its own against 50,
        // it begins again with each stretch. A loop of 30 ticks stands at 21 when the first
        // stretch ends and runs on unbroken.
        restartPass();
    }
}

void PlayGIF::restartPass() {
    _currentTick = 0;
    _currentFrame = 0;
    adjustGifFrame(0);
}

/// Passes over at most one frame that is too short to be seen.
void PlayGIF::nextGifFrame(double tickRate) {
    if (_gif->getFrameCount() <= 1)
        return;
    ++_currentFrame;
    // A frame of 20 ms lasts half a tick at 25 ticks a second and is skipped. Past the last frame
    // the difference is 0, so the index goes one further before it wraps to 0.
    if (frameEnd(_currentFrame, tickRate) - frameEnd(_currentFrame - 1, tickRate) < 1)
        ++_currentFrame;
    if (_currentFrame >= _gif->getFrameCount())
        _currentFrame = 0;
    adjustGifFrame(_currentFrame);
}

double PlayGIF::frameEnd(int index, double tickRate) const {
    const double end = index < std::ssize(_delaySums) ? _delaySums[index] : _delaySums.back();
    // When fitting 400 ms of animation to 2000 ms, a frame that ends at 100 ms ends at 500 ms
    // instead, which is tick 12.5 at 25 ticks a second.
    return (_timing == Timing::FitToTime ? end * _targetTime / _gifLength : end) * tickRate / 1000;
}

void PlayGIF::adjustGifFrame(int index) {
    _picture->setImage(_gif->getFrame(index).bitmapData);
}

double PlayGIF::defaultTiming() const {
    double length = 0;
    for (int index = 0; index < _gif->getFrameCount(); ++index)
        length += _gif->getDelay(index);
    // Must stay above zero, because `frameEnd` divides by this length.
    return length > 0 ? length : LENGTH_WITHOUT_DELAYS_MS;
}

QString PlayGIF::getGIFDescription() const {
    return QString("Animated GIF: %1 frames (%2 x %3), %4 seconds")
        .arg(_gif->getFrameCount())
        .arg(_gif->getFrameSize().width())
        .arg(_gif->getFrameSize().height())
        .arg(defaultTiming() / 1000, 0, 'f', 1);
}

QImage& PlayGIF::getSnapshot(QImage& target, bool colour) const {
    target.fill(Qt::transparent);
    // A separate bitmap, so the filters set on it leave the playing picture as it is.
    const auto still = std::make_shared<Bitmap>(_gif->getImage().bitmapData);
    const QSizeF size = still->image().size();
    if (size.isEmpty())
        return target;
    still->setFilters(colour ? filters() : std::vector<Filter>{DrawGlobals::BlackAndWhite()});
    // A picture of 100 x 50 in a target of 200 x 200 is doubled, the smaller of the two ratios,
    // and gets margins of 0 and 50.
    const double scale = std::min(target.width() / size.width(), target.height() / size.height());
    const QSizeF margin = (QSizeF(target.size()) - size * scale) / 2;
    rasterise(*still, target, QTransform(scale, 0, 0, scale, margin.width(), margin.height()));
    return target;
}

} // namespace qm
