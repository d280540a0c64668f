#pragma once

#include "drawing/DrawImage.h"
#include "drawing/PausableClock.h"
#include "drawing/canvas/CanvasCamera.h"

#include <functional>
#include <span>

namespace qm {

class CanvasHands;
class CanvasSounds;
struct DrawOptions;

/// A timed camera move and what follows it. Times are milliseconds.
struct CameraMove {
    double time = 500;
    double wait = 0;        ///< Passes before the camera sets off.
    bool drawAfter = false; ///< On arrival the element that was moved to is drawn.
    bool finish = false;    ///< Otherwise, on arrival the run finishes.
};

/// Plays the elements of a canvas one after another, each starting at its document time on a run clock
/// that starts with the voiceover. In a stepped run that clock is the count of `tick` calls.
class RunScheduler {
public:
    /// What a run drives; all of it outlives the scheduler.
    struct Canvas {
        ElementLayer& elements;
        CanvasCamera& camera;
        CanvasHands& hands;
        CanvasSounds& sounds;
        const DrawOptions& options;
    };

    struct Listeners {
        std::function<void()> cameraSettled; ///< A move that neither draws nor finishes has arrived.
        std::function<void()> finished;
    };

    RunScheduler(Canvas canvas, Listeners listeners);

    /// True during a pause and during every camera move.
    bool paused() const { return _paused; }
    void setPaused(bool paused) { _paused = paused; }
    bool withSound() const { return _withSound; }
    void setWithSound(bool withSound) { _withSound = withSound; }
    bool slowMode() const { return _slowMode; }
    void setSlowMode(bool slowMode);

    /// The element being waited for, moved to or drawn; none once the last one has been drawn.
    DrawImagePtr current() const;
    /// The document time that was worked out last.
    double elapsedTime() const { return _elapsedTime; }
    double timeTo(const DrawImage* element);
    double timeToNow();

    /// Starts a run at the given element, or at the first.
    void start(const DrawImage* from);
    /// Stops every drawing and shows every element whole.
    void stopAllRuns();
    /// Back to how it was before the first run, for a canvas that has been emptied.
    void reset();
    /// The current element has appeared: on to the next.
    void elementFinished();
    /// One frame of a stepped run.
    void tick();

    void pause();
    void resume();
    void next(bool noPause);
    void previous(bool noPause);
    void moveForward();
    void resumeFromPrevious();

    /// `element` is what `move.drawAfter` draws.
    void moveCamera(CanvasCamera::Destination destination, const CameraMove& move,
                    const DrawImagePtr& element = {});
    void gotoCameraPosition(const DrawImagePtr& element, const CameraMove& move);
    /// Frames the current element for a changed visible area, without disturbing the run.
    void reframe();

private:
    enum class Step { InTurn, Jump, JumpWithoutPause };

    bool audible() const { return _withSound && !_slowMode; }
    double runTime() const;
    std::span<const DrawImagePtr> reached() const;
    void skipTo(int index);
    void advance(Step step);
    void showZeroTimeElements();
    void beginEndSequence(double wait);
    double waitForVoice() const;
    void everythingFinished();
    void clearPause();
    void leavePauseForJump();
    void goBackOverCurrent();
    void stopCurrentDraw(bool hide);
    bool isShort(const DrawImage& element) const;
    void tickCurrentElement();

    Canvas _canvas;
    Listeners _listeners;
    PausableClock _clock;
    int _runDrawIndex = 0;
    int _ticks = 0;
    double _elapsedTime = 0;
    bool _running = false;
    bool _paused = false;
    bool _withSound = true;
    bool _slowMode = false;
};

} // namespace qm
