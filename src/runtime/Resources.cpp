/*
 * Keeps a table from names to the bytes embedded in the program.
 */
#include "runtime/Resources.h"

#include <map>
#include <stdexcept>

namespace qm::Resources {
namespace {

std::map<QString, QByteArray>& files() {
    // Created on first use, since `add` runs from static initialisers, whose order across source
    // files is not fixed.
    static std::map<QString, QByteArray> all;
    return all;
}

} // namespace

QByteArray read(const QString& name) {
    const auto found = files().find(name);
    if (found == files().end())
        throw std::out_of_range("no embedded file " + name.toStdString());
    return found->second;
}

bool contains(const QString& name) {
    return files().contains(name);
}

bool add(const char* name, const char* begin, const char* end) {
    // A repeated name keeps its first bytes and gives false.
    return files().emplace(name, QByteArray::fromRawData(begin, end - begin)).second;
}

} // namespace qm::Resources
