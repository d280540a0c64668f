/*
 * Keeps two holders, of which at most one is visible, and switches between them by pose.
 */
#include "drawing/EmptyHand.h"

#include "runtime/display/Bitmap.h"

namespace qm {
namespace {

// Descends through nested sprites, so bitmaps at any depth are reached; other objects are left
// alone.
void smooth(DisplayObject& object) {
    if (auto* bitmap = dynamic_cast<Bitmap*>(&object)) {
        bitmap->setSmoothing(true);
    } else if (const auto* sprite = dynamic_cast<Sprite*>(&object)) {
        for (const DisplayObjectPtr& child : sprite->children())
            smooth(*child);
    }
}

} // namespace

EmptyHand::EmptyHand() {
    _hand1->setName("hand1");
    _hand2->setName("hand2");
    EmptyHand::showFrame(DOWN_POSE);
}

void EmptyHand::smoothImages() {
    smooth(*_hand1);
    smooth(*_hand2);
}

void EmptyHand::showFrame(int frame) {
    _hand1->setVisible(frame == DOWN_POSE);
    _hand2->setVisible(frame == UP_POSE);
    // The up pose leaves this part's visibility as it was.
    if (frame == DOWN_POSE)
        colourMe()->setVisible(false);
}

} // namespace qm
