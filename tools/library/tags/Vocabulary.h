#pragma once

#include "library/ArtworkSets.h"

#include <QStringList>

#include <map>
#include <vector>

namespace qm::library {

/// A position in the list of artwork.
using PictureId = std::size_t;

constexpr std::size_t MOST_PICTURES_A_TAG = 8;

/// A word in its plain form, with the pictures that it should find.
struct Term {
    /// The most fitting first. Their number is the word's weight: a sentence goes to the word that has most.
    std::vector<PictureId> pictures;
    /// Its plural and, for a verb, its participles, but for those that are terms themselves.
    QStringList forms;
    /// Too common to be allowed to outweigh another word.
    bool isGeneral = false;
    /// From the alias table, not from a picture's name.
    bool isHandWritten = false;
    /// Those of its pictures that it shares with another word in a phrase.
    std::vector<PictureId> phrasePictures;

    /// Adds the picture, unless the term has it or is full.
    void offer(PictureId picture);
};

using Vocabulary = std::map<QString, Term>;

/// The words of the lists in `listFolder`, then those of the pictures' names. (The packages' own
/// keywords are too loose to use: they give a face for "absolutely".) Throws
/// `std::runtime_error` when a list names a word twice or a picture that does not exist.
Vocabulary buildVocabulary(const std::vector<Artwork>& artwork, const QString& listFolder);

} // namespace qm::library
