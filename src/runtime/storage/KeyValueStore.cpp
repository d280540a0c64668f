/*
 * Holds a JSON object in memory, loaded from a file under "Stores"; changes reach the disk when
 * flush is called.
 */
#include "runtime/storage/KeyValueStore.h"

#include "runtime/formats/Json.h"

namespace qm {

KeyValueStore::KeyValueStore(const QString& name)
    : _file(File::storageFolder().resolve("Stores/" + name + ".json")) {
    try {
        _values = parseJson(_file.read()).valueOr({}).toObject();
    } catch (const FileError&) {
        clear();
    }
}

void KeyValueStore::flush() const {
    _file.write(toJson(_values));
}

} // namespace qm
