#pragma once

namespace qm {

/// The show-and-hide pattern of the dot-dash and stitch brushes: space, dot, space, dash, and so on.
/// The step that switches belongs to the new run, so every run but the first is one longer than its
/// setting.
class Piece3state {
public:
    /// A dot length of 0 leaves the dots out.
    Piece3state(int space, int dash, int dot);

    void reset();
    /// Takes one step and gives the new state.
    bool next();

    bool twoState;
    /// Steps into the current run.
    int showCount = 0;
    bool show = true;

private:
    int _showFreq;
    int _spaceFreq;
    int _dashFreq;
    int _dotFreq;
    bool _toggleShow2 = true; ///< the next shown run is a dot
};

} // namespace qm
