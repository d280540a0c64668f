#pragma once

#include "drawing/TidyCommand.h"

namespace qm {

/// The strokes of two pictures, brought into the same form (as many curves, each with a move of its
/// own) so that one can turn into the other point by point.
class MorphStrokes {
public:
    MorphStrokes(const TidyCommand& source, const TidyCommand& target);

    /// The in-between list at step `step` of `steps`. It has the source's commands and widths; a
    /// coordinate that the target lacks stays where the source has it.
    TidyCommand actualMorph(int step, double steps) const;

    /// Each line becomes a curve whose control point is its end.
    static TidyCommand makeAllCommandsCurves(const TidyCommand& list);
    /// Pads the list to `count` curves with its opening moves and copies of its first curve.
    static void increaseCurves(TidyCommand& list, int count);
    static TidyCommand everyPathHasMoveTo(const TidyCommand& list);

private:
    TidyCommand _tidyFrom;
    TidyCommand _tidyTo;
    std::size_t _smallestCommands;
};

} // namespace qm
