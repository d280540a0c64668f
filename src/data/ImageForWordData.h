#pragma once

#include <QString>

namespace qm {

/// A keyword of a sentence, with one library picture that was found for it.
struct ImageForWordData {
    QString word;
    QString imageFilename;

    bool operator==(const ImageForWordData&) const = default;
};

} // namespace qm
