#include "runtime/formats/Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace qm {

QString numberToText(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0)
        return "0";

    const bool plain = std::abs(value) >= 1e-6 && std::abs(value) < 1e21;
    char digits[64];
    const char* end = std::to_chars(digits, std::end(digits), value,
                                    plain ? std::chars_format::fixed : std::chars_format::scientific)
                          .ptr;
    QString text = QString::fromLatin1(digits, end - digits);
    return plain ? text : text.replace("e-0", "e-");
}

double textToNumber(QStringView text) {
    constexpr double INFINITE = std::numeric_limits<double>::infinity();
    text = text.trimmed();
    if (text.isEmpty())
        return 0;
    if (text == u"Infinity" || text == u"+Infinity" || text == u"-Infinity")
        return text.startsWith('-') ? -INFINITE : INFINITE;

    bool valid = false;
    if (text.startsWith(u"0x", Qt::CaseInsensitive)) {
        const auto value = static_cast<double>(text.mid(2).toULongLong(&valid, 16));
        return valid ? value : std::nan("");
    }
    // Qt would also take "inf" and "nan".
    const double value = text.back().isLetter() ? 0 : text.toDouble(&valid);
    return valid || std::isinf(value) ? value : std::nan("");
}

int toInt32(double value) {
    if (!std::isfinite(value))
        return 0;
    return static_cast<int>(static_cast<qint64>(std::fmod(value, 4294967296.0)));
}

double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

} // namespace qm
