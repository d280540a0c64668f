#pragma once

#include "runtime/display/Sprite.h"

namespace qm {

/// The base of the app's views: a sprite that cleans up whenever it leaves the display.
class BookClip : public Sprite {
public:
    BookClip() : _onRemoved(on(REMOVED_FROM_STAGE, this, &BookClip::kill)) {}

protected:
    /// Runs each time the clip leaves the display, alone or with an ancestor.
    virtual void kill() {}

private:
    Subscription _onRemoved;
};

} // namespace qm
