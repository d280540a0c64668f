/*
 * Brings the view's element in through a move player, which gets the view's timing and hand, and
 * reports the element drawn once the player is done.
 */
#include "drawing/view/MoveInEntrance.h"

namespace qm {

MoveInEntrance::MoveInEntrance(DrawImage& view)
    : ElementEntrance(view), _onDone(_moveIn->on(MoveElementIn::ALL_DONE, [this] { reportDrawn(); })) {}

void MoveInEntrance::start() {
    // The view must have a hand: its scale and layer are read even when it is not shown.
    const HandPtr& hand = view().hand();
    _moveIn->moveIn(shareOf(&view()), {.targetTime = view().properties()->playTimes().draw,
                                       .frameRate = frameRate(),
                                       .slowMode = view().slowMode,
                                       .showHand = !hand->permHide() && !hand->isNoHand(),
                                       .handScale = hand->handScale(),
                                       .handLayer = shareOf(hand->parent()),
                                       .hand = hand});
}

} // namespace qm
