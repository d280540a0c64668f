#pragma once

#include "runtime/storage/File.h"

#include <QJsonObject>

namespace qm {

/// A small named record that survives restarts. It is read when opened; a missing or damaged one is empty.
class KeyValueStore {
public:
    explicit KeyValueStore(const QString& name);

    bool contains(const QString& key) const { return _values.contains(key); }
    QJsonValue value(const QString& key) const { return _values.value(key); }
    void setValue(const QString& key, const QJsonValue& value) { _values.insert(key, value); }
    void remove(const QString& key) { _values.remove(key); }
    void clear() { _values = {}; }

    /// Writes the store. Throws `FileError`, leaving the stored values as they were.
    void flush() const;

private:
    File _file;
    QJsonObject _values;
};

} // namespace qm
