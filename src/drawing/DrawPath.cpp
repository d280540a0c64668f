/*
 * Turns a command list into strokes, either in one go or at a pace set by the target time. `draw`
 * resets the progress and picks the way: frame ticks, `tick`, or the whole list at once. Strokes
 * go through `plotCommand`, which draws at the current indices, and `consumeCommand`, which moves
 * both indices on together. `finish` ends a plot and tells the listeners, whereas `stopDrawing`
 * ends it silently.
 */
#include "drawing/DrawPath.h"

#include "common/ui/utilities/SupportLog.h"
#include "drawing/brushUtils/equiPathEmbue/MultiBrush.h"
#include "osprey/Debug.h"
#include "runtime/time/Clock.h"

namespace qm {
namespace {

/// How far the plot may run ahead of the clock, as a share of all commands.
constexpr double MAX_LEAD = 0.1;
constexpr double START_WIDTH = 2;

} // namespace

void DrawPath::draw(Plot plot) {
    stopDrawing();
    _plot = std::move(plot);
    if (!std::isfinite(_plot.targetTime) || _plot.targetTime < 0)
        _plot.targetTime = 0;
    if (_plot.offset)
        _container->setPosition(-*_plot.offset);
    _container->removeChildren();
    _container->graphics().clear();
    _multiBrush.reset();
    _clock.restart();
    _comIndex = _drawnCommands = _ticks = 0;
    _datIndex = 0;
    _currentDrawWidth = -1;

    const TidyCommand& list = *_plot.commands;
    // The `details` flag only decides whether there is something to draw; pacing then counts the
    // full list, because `_comIndex` runs over that.
    _totalCommands = list.commandCount(_plot.details) > 0 ? list.commandCount() : 0;
    if (_totalCommands == 0) {
        if (!_plot.slowMode)
            finish();
        return;
    }
    if (_plot.brush.brush != Brush::NORMAL) {
        _multiBrush = std::make_shared<MultiBrush>(
            _container, CommandStructure::createFromTidy(_plot.commands), _plot.brush);
    }
    // The width was reset to -1 above, so this call is sure to set a line style on the cleared
    // graphics before the first stroke.
    setLineWidth(START_WIDTH);
    if (_plot.targetTime == 0) {
        plotAtOnce();
        return;
    }
    _plotting = true;
    listenToFrames();
    if (_plot.forceHand && list.data.size() >= 2)
        moveHandTo({list.data[0], list.data[1]});
}

void DrawPath::listenToFrames() {
    if (_plotting && !_plot.slowMode)
        _frames = Clock::onFrame([this] { plotUpTo(std::floor(_clock.elapsed()) / _plot.targetTime); });
}

void DrawPath::tick(double frameRate) {
    // For 2000 ms at 25 frames a second this is 50 ticks, so the tenth tick plots up to a progress
    // of 0.2.
    const double ticksNeeded = _plot.targetTime / 1000 * frameRate;
    ++_ticks;
    if (_totalCommands == 0 || ticksNeeded <= 0.5)
        finish();
    else if (_plotting)
        plotUpTo(std::isnan(ticksNeeded) ? 1 : _ticks / ticksNeeded);
}

/// Behind the clock, this catches up. Ahead of it, it takes one command; and too far ahead it draws the
/// next command but stays on it until the clock has come closer.
void DrawPath::plotUpTo(double timeProgress) {
    bool behind = true;
    while (behind) {
        // With 20 commands and a progress of 0.5, index 8 gives 0.45 - 0.5, which is behind, so
        // the loop goes on; index 12 gives a lead of 0.15, so that command is drawn but not
        // consumed.
        const double lead = static_cast<double>(_comIndex + 1) / _totalCommands - timeProgress;
        behind = lead < 0;
        const QPointF pen = plotCommand();
        // On frame ticks the hand skips the commands being caught up on, except that a forced hand
        // goes to the first one plotted.
        if (!behind || _plot.forceHand || _plot.slowMode) {
            _plot.forceHand = false;
            moveHandTo(pen);
        }
        if (lead <= MAX_LEAD)
            consumeCommand();
        // Full time ends the plot even when commands are left.
        if (timeProgress >= 1 || _comIndex == _totalCommands) {
            finish();
            return;
        }
    }
}

void DrawPath::plotAtOnce() {
    while (_comIndex < _totalCommands) {
        plotCommand();
        consumeCommand();
    }
    // A frame-stepped picture stays unfinished here; its next `tick` ends it.
    if (!_plot.slowMode || _plot.isTextElement)
        finish();
}

/// Draws the command at `_comIndex` and returns where it leaves the pen.
QPointF DrawPath::plotCommand() {
    const TidyCommand& list = *_plot.commands;
    const auto pointAt = [&](std::size_t index) {
        return QPointF(list.data.at(index), list.data.at(index + 1));
    };
    QPointF pen;
    try {
        const int code = list.commands.at(_comIndex);
        const QPointF first = pointAt(_datIndex);
        // A curve stores its control point first and its end point second.
        pen = code == TidyCommand::CURVE_TO ? pointAt(_datIndex + 2) : first;
        setLineWidth(list.line_width.at(_comIndex));
        if (_multiBrush)
            drawBrushed();
        else
            drawPlain(code, first, pen);
    } catch (const std::exception& error) {
        const QString message = QString("actualPlotCommands: ") + error.what();
        Debug::error(message);
        SupportLog::report("drawing::DrawPath", message, LogLevel::CaughtError);
    }
    return pen;
}

void DrawPath::drawPlain(int code, QPointF first, QPointF pen) {
    if (_drawnCommands > _comIndex)
        return; // Drawn early, on a frame before.
    _drawnCommands = _comIndex + 1;
    Graphics& graphics = _container->graphics();
    switch (code) {
    case TidyCommand::MOVE_TO: graphics.moveTo(pen.x(), pen.y()); break;
    case TidyCommand::LINE_TO: graphics.lineTo(pen.x(), pen.y()); break;
    case TidyCommand::CURVE_TO: graphics.curveTo(first.x(), first.y(), pen.x(), pen.y()); break;
    default: break;
    }
}

void DrawPath::drawBrushed() {
    _multiBrush->comIndex = _comIndex;
    _multiBrush->currentDrawWidth = _currentDrawWidth;
    _multiBrush->render();
}

void DrawPath::consumeCommand() {
    _datIndex += TidyCommand::coordinateCount(_plot.commands->commands[_comIndex]);
    ++_comIndex;
}

void DrawPath::setLineWidth(double width) {
    // A width of 2.5 becomes 3, and a negative one becomes 0.
    const int thickness = std::max(toInt32(roundHalfUp(width)), 0);
    if (std::exchange(_currentDrawWidth, thickness) != thickness)
        _container->graphics().lineStyle({.width = static_cast<double>(thickness)});
}

void DrawPath::moveHandTo(QPointF pen) {
    if (_plot.hand)
        _plot.hand->gotoGlobalPoint(_container->localToGlobal(pen));
}

void DrawPath::finish() {
    // Stopping comes first, so that a listener can start a new plot from within `ALL_DONE` without
    // having it stopped here.
    stopDrawing();
    dispatch(ALL_DONE);
}

void DrawPath::pause() {
    // `_plotting` stays set, which is how `resume` knows to listen again.
    _frames.cancel();
    _clock.pause();
}

void DrawPath::resume() {
    _clock.resume();
    listenToFrames();
}

void DrawPath::stopDrawing() {
    _plotting = false;
    _frames.cancel();
}

} // namespace qm
