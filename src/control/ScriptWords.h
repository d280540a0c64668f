#pragma once

#include <QString>

/// How a sentence is cut into the words that the picture library is asked for. The library's packer follows
/// the same rules to see which tags a word will reach.
namespace qm::ScriptWords {

/// The fragment's runs of a to z and 0 to 9, in lower case, with one blank between them.
QString normalise(const QString& fragment);

/// Makes words of their own of the endings "s", "ly", "ing", "ed" and "er", in that order. Only an ending
/// before a blank counts, so the last word keeps its own.
QString splitEndings(QString normalised);

/// False for the stop words and for words of fewer than three characters.
bool isKeyword(QStringView word);

} // namespace qm::ScriptWords
