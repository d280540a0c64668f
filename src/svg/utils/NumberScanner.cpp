/*
 * Reads numbers and lists of them from attribute text. Lists are first split at commas and spaces,
 * then numberList cuts pieces whose numbers touch, and plainNumber converts each one whole. What
 * does not read as a number becomes NaN in its place, so the count of entries is kept.
 */
#include "svg/utils/NumberScanner.h"

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <limits>

namespace qm::NumberScanner {

namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

bool isSign(QChar c) {
    return c == u'-' || c == u'+';
}

qsizetype skipDigits(QStringView text, qsizetype at) {
    while (at < text.size() && isDigit(text[at]))
        ++at;
    return at;
}

double hexadecimal(QStringView digits) {
    bool ok = false;
    const qulonglong value = digits.toULongLong(&ok, 16);
    return ok ? static_cast<double>(value) : NOT_A_NUMBER;
}

double decimal(QStringView text) {
    // The number must fill the text: "12px" ends at 2 of 4 characters and gives NaN.
    if (!startsNumber(text.front()) || endOfNumber(text, 0) != text.size())
        return NOT_A_NUMBER;
    // std::from_chars accepts a minus sign but no plus.
    if (text.front() == u'+')
        text = text.sliced(1);
    QVarLengthArray<char, 64> ascii(text.size());
    std::ranges::transform(text, ascii.begin(), [](QChar c) { return c.toLatin1(); });

    double value = 0;
    const auto [end, error] = std::from_chars(ascii.cbegin(), ascii.cend(), value);
    // An exponent without digits, as in "1e", passes the scan above but stops the conversion
    // early, and is refused here.
    if (error == std::errc::invalid_argument || end != ascii.cend())
        return NOT_A_NUMBER;
    // Out of range: Qt's slower conversion tells an overflow (infinite) from an underflow (0).
    return error == std::errc() ? value : text.toDouble();
}

} // namespace

// Finds only where a number would end, without asking for digits. The start must lie inside the
// text.
qsizetype endOfNumber(QStringView text, qsizetype from) {
    qsizetype at = skipDigits(text, isSign(text[from]) ? from + 1 : from);
    if (at < text.size() && text[at] == u'.')
        at = skipDigits(text, at + 1);
    if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
        ++at;
        if (at < text.size() && isSign(text[at]))
            ++at;
        at = skipDigits(text, at);
    }
    return at;
}

double plainNumber(QStringView text) {
    text = text.trimmed();
    if (text.isEmpty())
        return 0;
    const bool isHex = text.size() > 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X');
    return isHex ? hexadecimal(text.sliced(2)) : decimal(text);
}

std::vector<QStringView> splitList(QStringView text) {
    std::vector<QStringView> pieces;
    qsizetype start = 0;
    // Runs one step past the end to collect the last piece. Separators in a row give no empty
    // pieces, so numberList may read the front of each. The pieces are views, and the text must
    // outlive them.
    for (qsizetype at = 0; at <= text.size(); ++at) {
        if (at < text.size() && text[at] != u',' && !text[at].isSpace())
            continue;
        if (at > start)
            pieces.push_back(text.sliced(start, at - start));
        start = at + 1;
    }
    return pieces;
}

std::vector<double> numberList(QStringView text) {
    std::vector<double> numbers;
    for (QStringView piece : splitList(text)) {
        while (startsNumber(piece.front())) {
            const qsizetype end = endOfNumber(piece, 0);
            // Cuts only where another number starts: "10-20" gives 10 and -20. Otherwise the whole
            // rest is converted, so "0x10" stays in one piece and gives 16.
            if (end == piece.size() || !startsNumber(piece[end]))
                break;
            numbers.push_back(plainNumber(piece.first(end)));
            piece = piece.sliced(end);
        }
        numbers.push_back(plainNumber(piece));
    }
    return numbers;
}

} // namespace qm::NumberScanner
