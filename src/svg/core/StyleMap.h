#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace qm {

/// The properties of one `style` attribute.
class StyleMap {
public:
    StyleMap() = default;
    /// Skips every piece that has no colon, or more than one.
    explicit StyleMap(QString text);

    /// The last value given to that name.
    std::optional<QString> find(QStringView name) const;
    /// The text of a `style` attribute that holds these properties, with one of them set.
    QString textWith(QStringView name, QStringView value) const;

private:
    struct Entry {
        QStringView name;
        QStringView value;
    };

    QString _text;
    /// Views into `_text`: drawing programs write dozens of properties, of which few are asked for.
    std::vector<Entry> _entries;
};

} // namespace qm
