#pragma once

#include "drawing/DrawImage.h"
#include "drawing/handUtils/structures/MovinEquationXY.h"

namespace qm {

/// Slides an element to its place from one side of the canvas, under a flat hand. The direction and the
/// easing come from the element's record. It is never shown itself.
class MoveElementIn : public Sprite {
public:
    static constexpr Event<> ALL_DONE{"all_done"};

    /// Pushes for every built-in hand. Made when first needed.
    static inline DisplayObjectPtr HAND_FLAT;

    struct Options {
        /// Milliseconds.
        double targetTime = 0;
        /// Steps for each second of that time.
        double frameRate = 25;
        /// Advanced by `tick` in place of the frame ticks.
        bool slowMode = false;
        bool showHand = true;
        double handScale = 1;
        /// Where the pushing hand goes; without one there is none.
        SpritePtr handLayer;
        /// An image hand lends its own clip.
        HandPtr hand;
    };

    ~MoveElementIn() override { releaseHand(); }

    /// Takes the view's position as its place, and moves it to the start.
    void moveIn(const DrawImagePtr& view, const Options& options);
    /// One step, unless the canvas is paused.
    void tick(double frameRate);
    /// Puts the element at its place, without `ALL_DONE`.
    void cancel();

    /// The pushing hand; null between runs.
    const DisplayObjectPtr& moveHand() const { return _moveHand; }

private:
    void takeHand(const Options& options, double rotation);
    void releaseHand();
    void step(DrawImage& view, double steps);

    std::weak_ptr<DrawImage> _view;
    double _targetTime = 0;
    double _frameRate = 0;
    bool _showHand = false;
    DisplayObjectPtr _moveHand;
    MovinEquationXY _equationXY;
    QPointF _begin;
    QPointF _finishPos;
    bool _moving = false;
    int _ticksDone = 0;
    Subscription _frames;
};

} // namespace qm
