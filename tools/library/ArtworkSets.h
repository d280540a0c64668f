#pragma once

#include "library/pictures/SourceReader.h"

#include <QString>

#include <vector>

namespace qm::library {

/// A picture as its package has it.
struct Artwork {
    /// What it shows, in lower-case words joined by "-"; unique over all sets.
    QString name;
    QByteArray svg;
    SetStyle style;

    QString fileName() const { return name + ".svg"; }
};

/// The pictures that the lists in `listFolder` choose from the npm packages, the best-liked set first.
std::vector<Artwork> loadArtwork(const QString& nodeModules, const QString& listFolder);

} // namespace qm::library
