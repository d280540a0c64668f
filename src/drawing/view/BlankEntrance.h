#pragma once

#include "drawing/PausableClock.h"
#include "drawing/view/ElementEntrance.h"
#include "runtime/Subscription.h"

namespace qm {

/// The turn of an element that cannot be shown: its draw time passes, so that the voice keeps its place.
class BlankEntrance : public ElementEntrance {
public:
    explicit BlankEntrance(DrawImage& view) : ElementEntrance(view) {}

    void start() override;
    void tick(double frameRate) override;
    void cancel() override;
    void pause() { _clock.pause(); }
    void resume() { _clock.resume(); }

private:
    void finishIfDue(double elapsed);

    PausableClock _clock;
    Subscription _frames;
    bool _waiting = false;
    int _ticks = 0;
};

} // namespace qm
