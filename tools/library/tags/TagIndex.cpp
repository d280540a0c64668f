#include "library/tags/TagIndex.h"

#include "library/TextFiles.h"
#include "library/tags/WordForms.h"

#include <algorithm>
#include <set>

namespace qm::library {

namespace {

using Pictures = std::vector<PictureId>;
using Tags = std::map<QString, Pictures>;

bool holds(const Pictures& pictures, PictureId picture) {
    return std::ranges::find(pictures, picture) != pictures.end();
}

/// An order of the pictures that puts as many terms' first pictures as it can before their others: a picture
/// that comes before a term's first is lost to it. Where the terms' wishes run in a circle, the picture that
/// disappoints the fewest goes next: a phrase's wish weighs more than a line's, and a line's more than those
/// of the pictures' names, so that one list's change does not cost another line its pictures.
Pictures orderPictures(const Vocabulary& vocabulary, std::size_t count) {
    constexpr double NAME = 1;
    constexpr double LINE = 1000;
    constexpr double PHRASE = 10 * LINE;
    struct Wish {
        PictureId follower;
        double weight;
    };
    std::vector<std::vector<Wish>> followers(count);
    std::vector<double> followed(count);
    std::vector<double> waitsFor(count);
    for (const auto& [word, term] : vocabulary) {
        for (std::size_t i = 1; i < term.pictures.size(); ++i) {
            const PictureId picture = term.pictures[i];
            const double weight = holds(term.phrasePictures, picture) ? PHRASE
                                  : term.isHandWritten                ? LINE
                                                                      : NAME;
            followers[term.pictures.front()].push_back({picture, weight});
            followed[term.pictures.front()] += weight;
            waitsFor[picture] += weight;
        }
    }
    const auto cost = [&](PictureId id) { return waitsFor[id] / (1.0 + followed[id]); };
    std::set<std::pair<double, PictureId>> waiting;
    for (PictureId id = 0; id < count; ++id)
        waiting.emplace(cost(id), id);

    Pictures order;
    while (!waiting.empty()) {
        order.push_back(waiting.extract(waiting.begin()).value().second);
        for (const auto& [follower, weight] : followers[order.back()]) {
            if (waiting.erase({cost(follower), follower})) {
                waitsFor[follower] -= weight;
                waiting.emplace(cost(follower), follower);
            }
        }
    }
    return order;
}

/// A word that is found both whole and by its stem counts twice, which outweighs every other word. That suits
/// the plural of a telling word; other forms are tagged only where the stem does not reach the term.
Tags withAllForms(const Vocabulary& vocabulary) {
    Tags tags;
    for (const auto& [word, term] : vocabulary) {
        for (const QString& form : term.forms + QStringList{word}) {
            const auto stem = vocabulary.find(stemOf(form));
            const bool isReachedByStem = stem != vocabulary.end() && stem->first != form &&
                                         stem->second.pictures.front() == term.pictures.front();
            const bool mayCountTwice = !term.isGeneral && (form == word || form == pluralOf(word));
            if (!isReachedByStem || mayCountTwice)
                tags.try_emplace(form, term.pictures);
        }
    }
    return tags;
}

/// Of the pictures that a word and its stem both find, the first by file name wins, so only the word's best
/// picture and those after it may be shared.
void settleSharedPictures(Pictures& ofWord, const Pictures& ofStem, const std::vector<Artwork>& artwork) {
    const PictureId best = ofWord.front();
    const auto fileName = [&](PictureId id) { return artwork[id].fileName(); };
    std::erase_if(ofWord, [&](PictureId id) {
        return holds(ofStem, id) && (!holds(ofStem, best) || fileName(id) < fileName(best));
    });
}

void settleStems(Tags& tags, const Vocabulary& vocabulary, const std::vector<Artwork>& artwork) {
    for (auto& [word, pictures] : tags) {
        const auto stem = tags.find(stemOf(word));
        if (stem == tags.end() || stem->first == word)
            continue;
        Pictures& ofStem = stem->second;
        const bool isUnrelated =
            std::ranges::none_of(pictures, [&](PictureId id) { return holds(ofStem, id); });
        settleSharedPictures(pictures, ofStem, artwork);
        // "Training" must not lose to "train". On equal numbers the whole word wins, being looked up first.
        const auto term = vocabulary.find(word);
        if (isUnrelated && term != vocabulary.end() && term->second.isHandWritten &&
            ofStem.size() > pictures.size()) {
            ofStem.resize(pictures.size());
        }
    }
}

} // namespace

std::vector<IndexItem> buildIndex(const Vocabulary& vocabulary, const std::vector<Artwork>& artwork) {
    const Pictures order = orderPictures(vocabulary, artwork.size());
    std::vector<IndexItem> items;
    std::vector<std::size_t> position(artwork.size());
    for (const PictureId picture : order) {
        position[picture] = items.size();
        items.push_back({picture, {}});
    }

    Tags tags = withAllForms(vocabulary);
    for (auto& [word, pictures] : tags)
        std::erase_if(pictures,
                      [&, best = pictures.front()](PictureId id) { return position[id] < position[best]; });
    settleStems(tags, vocabulary, artwork);
    // A phrase's picture that one of its words does not find would be lost in silence, whether the index's
    // order or a stem's settling took it.
    QStringList lostPhrases;
    for (const auto& [word, term] : vocabulary) {
        const auto tag = tags.find(word);
        for (const PictureId picture : term.phrasePictures) {
            if (tag != tags.end() && !holds(tag->second, picture))
                lostPhrases << "phrases.txt: " + artwork[picture].name +
                                   " cannot follow the first picture of " + word;
        }
    }
    if (!lostPhrases.isEmpty())
        fail(lostPhrases.join('\n'));

    for (const auto& [word, pictures] : tags) {
        for (const PictureId picture : pictures)
            items[position[picture]].tags.append(word);
    }
    std::erase_if(items, [](const IndexItem& item) { return item.tags.isEmpty(); });
    return items;
}

} // namespace qm::library
