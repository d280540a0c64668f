/*
 * Draws random numbers as identifiers, and tests identifiers from elsewhere character by character
 * before they are used in file names.
 */
#include "common/utilities/IDUtil.h"

#include <QRandomGenerator>

#include <limits>

namespace qm {

QString IDUtil::create() {
    return QString::number(QRandomGenerator::global()->bounded(std::numeric_limits<int>::max()));
}

bool IDUtil::isPlainName(const QString& id) {
    const auto steers = [](QChar c) {
        return c == '/' || c == '\\' || c == '%' || c.category() == QChar::Other_Control;
    };
    // Refusing a leading dot also rules out "." and "..", which name folders.
    return !id.isEmpty() && !id.startsWith('.') && std::ranges::none_of(id, steers);
}

} // namespace qm
