/*
 * Gathers pictures from three npm packages into one list of uniquely named ones. loadArtwork goes
 * through the table of sets in order, and each loader asks a Selection, built from the set's list
 * file, which names to take. Tints, renames and suffixes are then applied in that order, so the
 * selection and tint lists use the names from before renaming. The order of the sets matters too,
 * since an earlier picture keeps its name and a later one gives way.
 */
#include "library/ArtworkSets.h"

#include "library/TextFiles.h"

#include <QDir>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace qm::library {

namespace {

// The tint of a Lucide picture that the tint list does not mention.
constexpr QRgb PALE_BLUE = 0xFFB5E3FA;

/// A set's list: wildcard patterns for the names to take and, after "!", to leave. The last match decides.
class Selection {
public:
    explicit Selection(const QString& path) {
        for (const QString& word : readWords(path)) {
            const bool takes = !word.startsWith('!');
            // fromWildcard anchors the pattern, so it must fit the whole name, and "*" does not
            // cross a "/".
            _rules.push_back({QRegularExpression::fromWildcard(word.mid(takes ? 0 : 1)), takes});
        }
    }

    // The rules "a* !ab* abc" take "abc" and "ax" but leave "abd"; a name that no rule matches is
    // left.
    bool takes(const QString& name) const {
        const auto last = std::find_if(_rules.rbegin(), _rules.rend(),
                                       [&](const Rule& rule) { return rule.pattern.match(name).hasMatch(); });
        return last != _rules.rend() && last->takes;
    }

private:
    struct Rule {
        QRegularExpression pattern;
        bool takes;
    };
    std::vector<Rule> _rules;
};

QString slug(const QString& title) {
    static const QRegularExpression dropped(R"([\p{M}’.])");
    static const QRegularExpression separators("[^a-z0-9]+");
    // Decomposing splits "é" into "e" and a mark that can be dropped, so "Crème brûlée" becomes
    // "creme-brulee".
    QString plain = title.normalized(QString::NormalizationForm_D).toLower().remove(dropped);
    return plain.split(separators, Qt::SkipEmptyParts).join('-');
}

/// OpenMoji's list names pictures as "subgroup/name".
std::vector<Artwork> loadOpenMoji(const QString& package, const Selection& selection) {
    std::vector<Artwork> set;
    for (const QJsonValue value :
         QJsonDocument::fromJson(readFile(package + "/data/openmoji.json")).array()) {
        const auto field = [&value](const char* key) { return value[QLatin1String(key)].toString(); };
        const QString name = slug(field("annotation"));
        // An entry without the field is skipped too, as a missing value differs from an empty
        // string.
        if (value[u"skintone"] != QJsonValue("") || !selection.takes(field("subgroups") + '/' + name))
            continue;
        set.push_back({.name = name,
                       .svg = readFile(package + "/color/svg/" + field("hexcode") + ".svg"),
                       .style = {}});
    }
    return set;
}

std::vector<Artwork> loadStreamline(const QString& package, const Selection& selection) {
    const QJsonObject icons = QJsonDocument::fromJson(readFile(package + "/icons.json"))[u"icons"].toObject();
    std::vector<Artwork> set;
    // The keys come sorted, so the order of the pictures is the same in each run.
    for (const QString& name : icons.keys()) {
        if (selection.takes(name)) {
            // The package holds just the inside of each picture, so the root element is added
            // here.
            const QByteArray svg = "<svg>" + icons[name][u"body"].toString().toUtf8() + "</svg>";
            set.push_back({.name = name, .svg = svg, .style = {.outlineScale = 0.75}});
        }
    }
    return set;
}

std::vector<Artwork> loadLucide(const QString& package, const Selection& selection) {
    std::vector<Artwork> set;
    // The icon folder also holds every former name of an icon; the tag list has the current ones.
    for (const QString& name : QJsonDocument::fromJson(readFile(package + "/tags.json")).object().keys()) {
        if (selection.takes(name)) {
            set.push_back({.name = name,
                           .svg = readFile(package + "/icons/" + name + ".svg"),
                           .style = {.outlineScale = 0.34, .tint = PALE_BLUE}});
        }
    }
    return set;
}

/// A line of the list is "RRGGBB: name name ...".
QHash<QString, QRgb> readTints(const QString& path) {
    QHash<QString, QRgb> tints;
    for (const QString& line : readLines(path)) {
        // A name listed twice keeps the last tint.
        for (const QString& name : line.section(':', 1).split(' ', Qt::SkipEmptyParts))
            tints.insert(name, INK | line.section(':', 0, 0).toUInt(nullptr, 16));
    }
    return tints;
}

struct ArtworkSet {
    const char* package;
    const char* list;
    /// Added to a name that an earlier picture has taken.
    const char* suffix;
    std::vector<Artwork> (*load)(const QString&, const Selection&);
};

constexpr ArtworkSet SETS[] = {
    {"openmoji", "openmoji.txt", "-2", loadOpenMoji},
    {"@iconify-json/streamline-ultimate-color", "streamline.txt", "-icon", loadStreamline},
    {"lucide-static", "lucide.txt", "-simple", loadLucide},
};

} // namespace

std::vector<Artwork> loadArtwork(const QString& nodeModules, const QString& listFolder) {
    std::vector<Artwork> all;
    QSet<QString> names;
    QHash<QString, QString> renamed;
    // The first word is the old name and the rest the new one.
    for (const QString& line : readLines(QDir(listFolder).filePath("renamed.txt")))
        renamed.insert(line.section(' ', 0, 0), line.section(' ', 1));
    const QHash<QString, QRgb> tints = readTints(QDir(listFolder).filePath("tints.txt"));
    for (const ArtworkSet& set : SETS) {
        const Selection selection(QDir(listFolder).filePath(set.list));
        for (Artwork& artwork : set.load(QDir(nodeModules).filePath(set.package), selection)) {
            // The list can change a tint but not give one to a picture that has none.
            if (artwork.style.tint)
                artwork.style.tint = tints.value(artwork.name, *artwork.style.tint);
            // Only the first picture of a name is renamed, which leaves the name to a later set's.
            if (renamed.contains(artwork.name))
                artwork.name = renamed.take(artwork.name);
            // Repeats until the name is free: a third "cat" among the OpenMoji pictures goes by
            // way of "cat-2" to "cat-2-2".
            while (names.contains(artwork.name))
                artwork.name += set.suffix;
            names.insert(artwork.name);
            all.push_back(std::move(artwork));
        }
    }
    return all;
}

} // namespace qm::library
