#pragma once

#include "drawing/TidyCommand.h"

#include <optional>

namespace qm {

/// The strokes of two pictures, brought into the same form (as many curves, each with a move of its
/// own) so that one can turn into the other point by point.
class MorphStrokes {
public:
    /// None, and logged, when a command of either list lacks its coordinates or its line width.
    static std::optional<MorphStrokes> create(const TidyCommand& source, const TidyCommand& target);

    /// The in-between list at step `step` of `steps`. It has the source's commands and widths; a
    /// coordinate that the target lacks stays where the source has it.
    TidyCommand actualMorph(int step, double steps) const;

    // Each of these gives none, or changes nothing, for a list that lacks coordinates or widths.

    /// Each line becomes a curve whose control point is its end.
    static std::optional<TidyCommand> makeAllCommandsCurves(const TidyCommand& list);
    /// Pads the list to `count` curves with its opening moves and copies of its first curve.
    static void increaseCurves(TidyCommand& list, int count);
    static std::optional<TidyCommand> everyPathHasMoveTo(const TidyCommand& list);

private:
    MorphStrokes(TidyCommand from, TidyCommand to);

    TidyCommand _tidyFrom;
    TidyCommand _tidyTo;
    std::size_t _smallestCommands;
};

} // namespace qm
