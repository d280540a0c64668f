#pragma once

#include <QString>

/// The one way in which numbers become text in the app's files, and back.
namespace qm {

/// The shortest decimal text that reads back as `value`: "1", "0.5", "1e+21", "NaN", "-Infinity".
QString numberToText(double value);

/// Reads a whole text as a decimal or "0x" number, ignoring white space around it. An empty text
/// gives 0 and any other text NaN.
double textToNumber(QStringView text);

/// Drops the fraction and wraps into 32 bits; NaN and the infinities give 0. Use it in place of a
/// cast wherever the value may come from a file.
int toInt32(double value);

/// The nearest whole number, halves upwards.
double roundHalfUp(double value);

} // namespace qm
