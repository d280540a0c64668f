#pragma once

#include "drawing/PausableClock.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"
#include "runtime/formats/GifFrameSource.h"
#include "runtime/formats/Xml.h"

namespace qm {

/// Plays the animated GIF of one element for the element's draw time: stretched over it, or looping at
/// its own speed. It counts ticks, not the clock, so a frame-stepped run shows the same frames.
class PlayGIF : public Sprite {
public:
    /// The element's time is up. Raised once for each `startRunning`.
    static constexpr Event<> FINISHED_GIF{"finished_gif"};
    /// Ticks a second in real time.
    static constexpr double TICK_RATE = 25;

    /// Given another player, shares its decoder.
    explicit PlayGIF(const PlayGIF* original = nullptr);

    /// Decodes an element's picture data (see `GIFtoXML`), unless the decoder already has frames, and
    /// shows the still picture. False when it is no usable GIF.
    bool prep(const XmlElement& data);
    /// Releases the decoded frames.
    void cleanUp() { _gif->clearData(); }

    /// Plays from the first frame for `targetTime` ms; with no time it only raises `FINISHED_GIF`.
    /// `loopOption` is one of `GIFLoopOptions`. With `slowMode` the caller ticks, and with `keepRunning`
    /// the animation goes on when the time is up.
    void startRunning(double targetTime, bool slowMode, const QString& loopOption, bool keepRunning);
    void stopRunning();
    void tick(double tickRate = TICK_RATE);
    /// A tick for a player that keeps running; nothing for any other.
    void backgroundTick(double tickRate = TICK_RATE);
    void pause();
    /// Restarts the clock, and the frames too when forced or when the player keeps running.
    void resume(bool force = false);

    /// Shows that frame.
    void adjustGifFrame(int index = 0);

    /// Milliseconds. A pause counts until it is resumed.
    double elapsedTime() const { return _clock.sinceStart(); }
    double timeRemaining() const { return _targetTime - elapsedTime(); }
    /// The animation's own length in ms; 500 when its frames have no delays.
    double defaultTiming() const;
    QString getGIFDescription() const;
    /// Clears `target` and fits the still picture into its middle, in grey unless `colour` is set.
    QImage& getSnapshot(QImage& target, bool colour) const;

    const std::shared_ptr<GifFrameSource>& getGIF() const { return _gif; }
    void setGIF(std::shared_ptr<GifFrameSource> decoder) { _gif = std::move(decoder); }
    /// The length of the GIF file in bytes.
    quint32 getGIFsize() const { return _gifSize; }

private:
    enum class Timing { FitToTime, Loop, Unknown };

    void listenToFrames();
    void checkLoop(double targetTicks, double ownTicks);
    void carryOn(double targetTicks, double ownTicks);
    void restartPass();
    void nextGifFrame(double tickRate);
    /// In ticks from the start of a pass.
    double frameEnd(int index, double tickRate) const;

    std::shared_ptr<GifFrameSource> _gif;
    quint32 _gifSize;
    std::shared_ptr<Bitmap> _picture = add<Bitmap>();

    /// For each frame, the delays summed up to its end.
    std::vector<double> _delaySums;
    double _gifLength = 0;
    double _targetTime = 0;
    Timing _timing = Timing::FitToTime;
    bool _keepRunning = false;

    bool _playing = false;
    /// `FINISHED_GIF` has been raised, and the animation goes on.
    bool _movedOn = false;
    /// Ticks since the element's time last began, and since the present pass of the animation did.
    double _eachTick = 0;
    double _currentTick = 0;
    int _currentFrame = 0;
    PausableClock _clock;
    Subscription _frames;
};

} // namespace qm
