#include "library/tags/Vocabulary.h"

#include "control/ScriptWords.h"
#include "library/TextFiles.h"
#include "library/tags/WordForms.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <set>

namespace qm::library {

namespace {

/// The words of a name, without the number or suffix that tells it from a namesake.
QStringList wordsOf(const QString& name) {
    static const QRegularExpression suffix(R"(-(\d+|icon|simple|alt)$)");
    return QString(name).remove(suffix).split('-');
}

/// How far a name is from simply being the word; lower is more literal. The thing shown is named last
/// ("red-apple"), or before a preposition ("cloud-with-rain").
qsizetype distanceFromWord(const QStringList& name, qsizetype position) {
    static const QSet<QString> prepositions{"with", "in", "on", "of", "at", "and"};
    const bool isHead = position + 1 == name.size() || prepositions.contains(name[position + 1]);
    return name.size() + (isHead ? 0 : 2);
}

class VocabularyBuilder {
public:
    VocabularyBuilder(const std::vector<Artwork>& artwork, const QDir& lists) : _artwork(artwork) {
        for (PictureId id = 0; id < artwork.size(); ++id)
            _ids.insert(artwork[id].name, id);
        for (const QString& word : readWords(lists.filePath("ignored-words.txt")))
            _ignored << word << pluralOf(word);
        for (const QFileInfo& table :
             QDir(lists.filePath("aliases")).entryInfoList({"*.txt"}, QDir::Files, QDir::Name))
            readTable(table.filePath(), false);
        readTable(lists.filePath("general-words.txt"), true);
        readPhrases(lists.filePath("phrases.txt"));
        if (!_faults.isEmpty())
            fail(_faults.join('\n'));
        addNames();
    }

    Vocabulary takeVocabulary() {
        for (auto& [word, term] : _terms)
            term.forms.removeIf(
                [this](const QString& form) { return form.isEmpty() || _terms.contains(form); });
        return std::move(_terms);
    }

private:
    /// The pictures that a line names after its colon.
    std::vector<PictureId> picturesOf(const QString& line) {
        std::vector<PictureId> pictures;
        for (const QString& name : line.section(':', 1).split(' ', Qt::SkipEmptyParts)) {
            if (_ids.contains(name))
                pictures.push_back(_ids.value(name));
            else
                _faults << "there is no picture " + name;
        }
        return pictures;
    }

    /// A line is "word verb+ ...: picture picture ...".
    void readTable(const QString& path, bool isGeneral) {
        for (const QString& line : readLines(path)) {
            const Term term{.pictures = picturesOf(line), .isGeneral = isGeneral, .isHandWritten = true};
            for (QString word : line.section(':', 0, 0).split(' ', Qt::SkipEmptyParts)) {
                const bool isVerb = word.endsWith('+');
                word.chop(isVerb ? 1 : 0);
                if (_terms.contains(word) || term.pictures.empty() || !ScriptWords::isKeyword(word))
                    _faults << path + ": " + word + " is listed twice, has no pictures or is never looked up";
                addTerm(word, term, isVerb ? participlesOf(word) : QStringList());
            }
        }
    }

    /// A line is "word word: picture". A picture that two words find outweighs what either finds alone.
    void readPhrases(const QString& path) {
        for (const QString& line : readLines(path)) {
            for (const QString& word : line.section(':', 0, 0).split(' ')) {
                if (!_terms.contains(word)) {
                    _faults << path + ": " + word + " is not listed as a word of its own";
                    continue;
                }
                for (const PictureId picture : picturesOf(line)) {
                    _terms[word].offer(picture);
                    _terms[word].phrasePictures.push_back(picture);
                }
            }
        }
    }

    Term& addTerm(const QString& word, Term term, const QStringList& participles = {}) {
        term.forms = participles + QStringList{pluralOf(word)};
        for (const QString& form : std::as_const(term.forms))
            _plainForms.insert(form, word);
        return _terms[word] = std::move(term);
    }

    /// The term that a word of a name belongs to, new if need be; null for a word that is no tag.
    Term* termFor(const QString& word) {
        static const QRegularExpression letters("^[a-z]+$");
        if (!word.contains(letters) || !ScriptWords::isKeyword(word) || _ignored.contains(word))
            return nullptr;
        const auto known = _terms.find(_terms.contains(word) ? word : _plainForms.value(word));
        Term& term = known != _terms.end() ? known->second : addTerm(word, {});
        return term.isGeneral ? nullptr : &term;
    }

    /// Gives each word of a name its picture, the most literal first, after those of the alias table.
    void addNames() {
        // Singulars sort before their plurals, and so take them in.
        std::set<std::tuple<QString, qsizetype, PictureId>> candidates;
        for (PictureId id = 0; id < _artwork.size(); ++id) {
            const QStringList words = wordsOf(_artwork[id].name);
            for (qsizetype i = 0; i < words.size(); ++i)
                candidates.emplace(words[i], distanceFromWord(words, i), id);
        }
        for (const auto& [word, distance, id] : candidates) {
            if (Term* term = termFor(word))
                term->offer(id);
        }
    }

    const std::vector<Artwork>& _artwork;
    QHash<QString, PictureId> _ids;
    QSet<QString> _ignored;
    QHash<QString, QString> _plainForms;
    Vocabulary _terms;
    QStringList _faults;
};

} // namespace

void Term::offer(PictureId picture) {
    if (pictures.size() < MOST_PICTURES_A_TAG && std::ranges::find(pictures, picture) == pictures.end())
        pictures.push_back(picture);
}

Vocabulary buildVocabulary(const std::vector<Artwork>& artwork, const QString& listFolder) {
    return VocabularyBuilder(artwork, QDir(listFolder)).takeVocabulary();
}

} // namespace qm::library
