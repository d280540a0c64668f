#pragma once

#include <QStringList>

/// The regular forms of English words. Irregular ones are written out in the alias table.
namespace qm::library {

/// Empty for a word that looks like a plural, a participle or an adverb already.
QString pluralOf(const QString& word);

/// The forms in -ed and -ing.
QStringList participlesOf(const QString& verb);

/// What the sentence analysis also looks up when the word is not a sentence's last: "teach" for "teachers".
QString stemOf(const QString& word);

} // namespace qm::library
