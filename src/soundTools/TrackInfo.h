#pragma once

#include <QString>

namespace qm {

/// The title and author of a sound.
struct TrackInfo {
    QString trackName{};
    QString trackAuthor{};
};

} // namespace qm
