#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace qm {

struct DurationStyle {
    bool longUnits = false;
    bool showFraction = true;
    /// Wins over `longUnits`.
    bool shortUnits = false;
};

/// The text conventions of the project file, and formatters for display.
class StringFunctions {
public:
    static QString boolToStr(bool value);
    /// True only for "yes".
    static bool strToBool(const QString& text);
    /// The empty text for "null" and "undefined", which older files hold for an absent value.
    static QString notNull(const QString& text);

    /// Replaces again and again until none is left; only once over when that could never end.
    static QString replaceAllText(const QString& searched, const QString& replacement, QString text);
    static QString trim(const QString& text) { return text.trimmed(); }

    static double MSToFrames(double ms) { return ms / 40; }
    static double snapTo(double value, double step);
    static double getScaleForImage(double width, double height, double maxWidth, double maxHeight);

    static QString leadingZero(int number, int digits = 2);
    static QString sizeAsMB(double bytes);
    /// "today", "yesterday" or "Sat Dec 26 2026".
    static QString getFriendlyDate(const std::optional<QDateTime>& date);
    /// "5:07pm".
    static QString getFriendlyTime(const std::optional<QDateTime>& date);
    /// "1 min, 2.5 sec".
    static QString formatMSAsDescTime(double ms, DurationStyle style = {});
};

} // namespace qm
