/*
 * Cuts a `style` text into views of names and values once, and answers lookups from the back of
 * that list. From `fill:red;a:b:c;fill:blue` it keeps two entries, and `fill` is blue.
 */
#include "svg/core/StyleMap.h"

#include "svg/utils/SVGUnits.h"

namespace qm {

StyleMap::StyleMap(QString text) : _text(std::move(text)) {
    for (const QStringView piece : QStringView(_text).tokenize(u';')) {
        const qsizetype colon = piece.indexOf(u':');
        if (colon >= 0 && colon == piece.lastIndexOf(u':'))
            _entries.push_back({SVGUnits::trim(piece.first(colon)), SVGUnits::trim(piece.sliced(colon + 1))});
    }
}

std::optional<QString> StyleMap::find(QStringView name) const {
    const auto found = std::ranges::find(_entries.rbegin(), _entries.rend(), name, &Entry::name);
    return found == _entries.rend() ? std::nullopt : std::optional(found->value.toString());
}

QString StyleMap::textWith(QStringView name, QStringView value) const {
    QString text;
    const auto write = [&](const Entry& entry) {
        text.append(entry.name).append(u':').append(entry.value).append(u';');
    };
    // Drops every earlier entry of that name, so the new one stands once, at the end. Pieces
    // skipped in parsing are not written back.
    for (const Entry& entry : _entries) {
        if (entry.name != name)
            write(entry);
    }
    write({name, value});
    return text;
}

} // namespace qm
