#pragma once

#include "drawing/brushUtils/equiPathEmbue/structures/ProcessBase.h"

#include <QString>

namespace qm {

/// A stroke list as equally spaced samples along the pen's travel.
struct ProcessedStructure : ProcessBase {
    QString winding;
    std::vector<double> px;
    std::vector<double> py;
    std::vector<int> sectionTotal;
    bool calculatedSectionTotals = false;

    int length() const { return static_cast<int>(px.size()); }

    void populateSectionTotal() {
        sectionTotal = omits;
        calculatedSectionTotals = true;
    }

    /// The number of samples that exist once the command is done; 0 for a command that was not sampled.
    int getDrawingLength(int commandIndex) const {
        return commandIndex >= 0 && commandIndex < std::ssize(commandLookup) ? commandLookup[commandIndex]
                                                                             : 0;
    }
};

} // namespace qm
