#include "library/tags/WordForms.h"

#include "control/ScriptWords.h"

#include <QRegularExpression>

namespace qm::library {

namespace {
const QRegularExpression CONSONANT_AND_Y("[^aeiou]y$");
}

QString pluralOf(const QString& word) {
    // Adverbs end in -ly after -al, -ful, -ab, -ib, -e or two consonants; the nouns in -ly do not (fly,
    // butterfly, belly, assembly, supply).
    static const QRegularExpression inflected("([^su]s|[^e]ed|(al|ful|ab|ib|e|[^aeiou][^aeioubfp])ly)$");
    static const QRegularExpression hissing("(s|x|z|ch|sh)$");
    if (word.contains(inflected))
        return {};
    if (word.contains(CONSONANT_AND_Y))
        return word.chopped(1) + "ies";
    return word + (word.contains(hissing) ? "es" : "s");
}

QStringList participlesOf(const QString& verb) {
    static const QRegularExpression doubling("^([^aeiou]*[aeiou][^aeiouwxy]|control|debug)$");
    if (verb.endsWith("ie"))
        return {verb + 'd', verb.chopped(2) + "ying"};
    if (verb.endsWith('e'))
        return {verb + 'd', (verb.endsWith("ee") ? verb : verb.chopped(1)) + "ing"};
    if (verb.contains(CONSONANT_AND_Y))
        return {verb.chopped(1) + "ied", verb + "ing"};
    const QString stem = verb.contains(doubling) ? verb + verb.back() : verb;
    return {stem + "ed", stem + "ing"};
}

QString stemOf(const QString& word) {
    return ScriptWords::splitEndings(word + ' ').section(' ', 0, 0);
}

} // namespace qm::library
