#pragma once

#include <vector>

namespace qm {

/// What the per-command and the per-sample form of a stroke list have in common. The lists of
/// attributes hold one entry for each command in the first and one for each sample in the second.
struct ProcessBase {
    /// For each command, the number of samples reached at its end.
    std::vector<int> commandLookup;
    /// For each command, its length.
    std::vector<double> distances;
    /// Set where a stroke starts.
    std::vector<bool> nodeChanges;
    std::vector<double> widths;
    std::vector<int> colors;
    std::vector<int> alphas;
    /// For each sample, its counter within its stroke: 0 while the pen is up and for the first one drawn.
    std::vector<int> omits;
    /// For each sample, the direction back to the one before, in radians.
    std::vector<double> thetas;
    double totalDistance = 0;
    double scale = 1;
};

} // namespace qm
