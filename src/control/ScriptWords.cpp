/*
 * Reduces script text to plain lower-case words, splits common endings off them and refuses words
 * not worth a lookup. It keeps no state; text has to be normalised before the other two steps,
 * which expect lower case and single blanks.
 */
#include "control/ScriptWords.h"

#include <algorithm>

namespace qm::ScriptWords {

namespace {

constexpr qsizetype SHORTEST_KEYWORD = 3;

constexpr QStringView STOP_WORDS[] = {u"also", u"and",   u"any",   u"are",   u"but",  u"for",
                                      u"than", u"that",  u"the",   u"their", u"them", u"then",
                                      u"here", u"there", u"these", u"they",  u"this", u"tis",
                                      u"too",  u"what",  u"who",   u"whom",  u"yet"};

constexpr const char* ENDINGS[] = {"s ", "ly ", "ing ", "ed ", "er "};

} // namespace

QString normalise(const QString& fragment) {
    QString text = fragment.toLower();
    for (QChar& c : text) {
        if ((c < u'a' || c > u'z') && (c < u'0' || c > u'9'))
            c = u' ';
    }
    return text.simplified();
}

// "singers sang" becomes "singer s sang" at the first ending and "sing er s sang" at the last.
QString splitEndings(QString normalised) {
    for (const char* ending : ENDINGS)
        normalised.replace(QLatin1String(ending), u' ' + QString::fromLatin1(ending));
    return normalised;
}

bool isKeyword(QStringView word) {
    return word.size() >= SHORTEST_KEYWORD && std::ranges::find(STOP_WORDS, word) == std::end(STOP_WORDS);
}

} // namespace qm::ScriptWords
