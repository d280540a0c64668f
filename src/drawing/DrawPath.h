#pragma once

#include "drawing/Hand.h"
#include "drawing/PausableClock.h"
#include "drawing/TidyCommand.h"
#include "drawing/brushUtils/BrushProperties.h"

namespace qm {

class MultiBrush;

/// What to plot, and how.
struct Plot {
    std::shared_ptr<const TidyCommand> commands;
    BrushProperties brush;
    /// Milliseconds. Anything that is not a finite time above 0 plots at once.
    double targetTime = 0;
    /// Follows the pen; may be none.
    HandPtr hand;
    /// The point of the commands that lands on the plotter's origin.
    std::optional<QPointF> offset;
    /// A glyph of a text, whose plot of no time ends at once even when frame-stepped.
    bool isTextElement = false;
    /// Commands without a line width count as something to draw.
    bool details = false;
    /// Advanced by `tick` in place of the frame ticks.
    bool slowMode = false;
    /// Puts the hand on the first point at once.
    bool forceHand = false;
};

/// The stroke plotter: draws a command list into itself, paced against a draw time, with the hand at the
/// pen. As the mask of a picture it reveals the picture stroke by stroke.
class DrawPath : public Sprite {
public:
    static constexpr Event<> ALL_DONE{"all_done"};

    /// Starts over with a new plot. One with nothing to draw or no time raises `ALL_DONE` before the call
    /// returns, or, when frame-stepped, at every tick.
    void draw(Plot plot);
    /// One frame of a frame-stepped plot.
    void tick(double frameRate);

    void pause();
    void resume();
    /// Ends the plot where it stands, without `ALL_DONE`.
    void stopDrawing();

    /// Milliseconds. A pause counts until it is resumed.
    double elapsedTime() const { return _clock.sinceStart(); }
    double timeRemaining() const { return _plot.targetTime - elapsedTime(); }

    /// Receives the strokes.
    const SpritePtr& container() const { return _container; }
    /// The thickness in effect; 0 is a hairline.
    int currentDrawWidth() const { return _currentDrawWidth; }
    /// How many commands have been consumed.
    int comIndex() const { return _comIndex; }

private:
    void listenToFrames();
    void plotUpTo(double timeProgress);
    void plotAtOnce();
    QPointF plotCommand();
    void drawPlain(int code, QPointF first, QPointF pen);
    void drawBrushed();
    void consumeCommand();
    void setLineWidth(double width);
    void moveHandTo(QPointF pen);
    void finish();

    SpritePtr _container = add();
    Plot _plot;
    /// Null for a plain plot.
    std::shared_ptr<MultiBrush> _multiBrush;
    PausableClock _clock;
    Subscription _frames;
    bool _plotting = false;
    int _totalCommands = 0;
    int _comIndex = 0;
    std::size_t _datIndex = 0;
    int _drawnCommands = 0;
    int _ticks = 0;
    int _currentDrawWidth = -1;
};

} // namespace qm
