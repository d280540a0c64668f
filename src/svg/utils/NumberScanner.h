#pragma once

#include <QStringView>

#include <vector>

/// Cuts numbers out of SVG texts and converts them strictly; `SVGUnits` is the lenient reader on top.
namespace qm::NumberScanner {

/// An ASCII digit: SVG numbers have no others. Inline, as the scanners ask it of every character.
inline bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

/// Whether a number can begin with this character: a digit, a sign or a point.
inline bool startsNumber(QChar c) {
    return isDigit(c) || c == u'-' || c == u'+' || c == u'.';
}

/// The position just past the number that begins at `from`. A sign or a second point begins the next
/// number, so "1-2" and "1.5.5" each hold two.
qsizetype endOfNumber(QStringView text, qsizetype from);

/// The whole text as one number, decimal or hexadecimal after "0x", with white space allowed around it.
/// The empty text gives 0, anything else that is no number NaN.
double plainNumber(QStringView text);

/// The pieces of a list that is separated by white space and commas, without empty ones.
std::vector<QStringView> splitList(QStringView text);

/// The plain numbers of such a list, in which a sign or a second point separates too.
std::vector<double> numberList(QStringView text);

} // namespace qm::NumberScanner
