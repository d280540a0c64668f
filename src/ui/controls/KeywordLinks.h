#pragma once

#include <QStringList>

#include <vector>

namespace qm {

/// A word of a sentence that stands for one of its keywords.
struct KeywordLink {
    int start;
    int length;
    QString keyword;
};

/// Every whole word that is a keyword, in any case, alone or with "s" or "ing" after it. Where two keywords
/// fit a word, the longer has it.
std::vector<KeywordLink> findKeywordLinks(const QString& text, const QStringList& keywords);

} // namespace qm
