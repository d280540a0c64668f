/*
 * Lowers each word of the text, strips "", "s" and "ing" from it in turn, and looks up what
 * remains among the keywords.
 */
#include "ui/controls/KeywordLinks.h"

#include <QRegularExpression>

namespace qm {

std::vector<KeywordLink> findKeywordLinks(const QString& text, const QStringList& keywords) {
    static const QRegularExpression WORD("[A-Za-z0-9_]+");
    constexpr QStringView ENDINGS[] = {u"", u"s", u"ing"};

    std::vector<KeywordLink> links;
    for (const QRegularExpressionMatch& match : WORD.globalMatch(text)) {
        const QString word = match.captured().toLower();
        for (const QStringView ending : ENDINGS) {
            // Only the text is lowered, so keywords must come in lower case. With the keyword
            // "cat", a text that begins "Cats" gives start 0, length 4 and "cat".
            if (word.endsWith(ending) && keywords.contains(word.chopped(ending.size()))) {
                links.push_back({int(match.capturedStart()), int(word.size()), word.chopped(ending.size())});
                break;
            }
        }
    }
    return links;
}

} // namespace qm
