/*
 * Lets a move player run one view's entrance and turns the player's end into the view's drawn
 * report.
 */
#pragma once

#include "drawing/MoveElementIn.h"
#include "drawing/view/ElementEntrance.h"

namespace qm {

/// The move-in style of an element view.
class MoveInEntrance : public ElementEntrance {
public:
    explicit MoveInEntrance(DrawImage& view);

    void start() override;
    void tick(double frameRate) override { _moveIn->tick(frameRate); }
    void cancel() override { _moveIn->cancel(); }

private:
    std::shared_ptr<MoveElementIn> _moveIn = std::make_shared<MoveElementIn>();
    // Declared after `_moveIn`, because its initialiser already subscribes to that player.
    Subscription _onDone;
};

} // namespace qm
