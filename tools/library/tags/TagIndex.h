#pragma once

#include "library/tags/Vocabulary.h"

namespace qm::library {

struct IndexItem {
    PictureId picture;
    QStringList tags;
};

/// Turns the vocabulary into the index's items, arranged for the way that sentences get their pictures: a
/// tag's first item is its most fitting picture, and a word whose ending is split off neither finds a lesser
/// picture twice nor loses to a stem that means something else. Pictures that no word finds are left out.
std::vector<IndexItem> buildIndex(const Vocabulary& vocabulary, const std::vector<Artwork>& artwork);

} // namespace qm::library
