#pragma once

#include <optional>

namespace qm {

/// A stopwatch on the runtime's clock, in milliseconds. A pause stops every one of the player's
/// clocks, which is what keeps the pictures with the voice.
class PausableClock {
public:
    /// Runs from now, reading `elapsed` at this moment.
    void restart(double elapsed = 0);
    /// Does nothing while paused.
    void pause();
    /// Does nothing while running.
    void resume();

    bool paused() const { return _pausedAt.has_value(); }
    /// Stands still during a pause.
    double elapsed() const;
    /// Like `elapsed`, but a pause counts until it is resumed.
    double sinceStart() const;

private:
    double _startTime = 0;
    std::optional<double> _pausedAt;
};

} // namespace qm
