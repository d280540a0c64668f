/*
 * Counts steps through runs that are shown and hidden in turn, starting with a shown run of the
 * space length.
 */
#include "drawing/brushUtils/Piece3state.h"

namespace qm {

Piece3state::Piece3state(int space, int dash, int dot)
    : twoState(dot == 0), _showFreq(space), _spaceFreq(space), _dashFreq(dash), _dotFreq(dot) {}

void Piece3state::reset() {
    showCount = 0;
    show = true;
    _toggleShow2 = true;
    _showFreq = _spaceFreq;
}

bool Piece3state::next() {
    // With space 2, dash 3 and dot 1 the runs are 2 shown, 3 hidden, 2 shown, 3 hidden, 4 shown.
    if (++showCount <= _showFreq)
        return show;
    showCount = 0;
    if (show) {
        _showFreq = _spaceFreq;
    } else {
        _showFreq = _toggleShow2 && !twoState ? _dotFreq : _dashFreq;
        _toggleShow2 = !_toggleShow2;
    }
    show = !show;
    return show;
}

} // namespace qm
