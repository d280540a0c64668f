#pragma once

#include <QStringView>

#include <vector>

namespace qm {

/// Cuts the data of a `path` element into tokens.
class PathParser {
public:
    /// One view into `data` for each command character and each number. Blank data gives one empty token.
    static std::vector<QStringView> parseSVGPath(QStringView data);
};

} // namespace qm
