/*
 * Converts values to and from the fixed words of the project file, and formats numbers, sizes,
 * dates and durations for display. The functions share no state and work on their arguments alone,
 * except that the friendly date is also compared with the current clock.
 */
#include "common/utilities/StringFunctions.h"

#include "runtime/formats/Numbers.h"
#include "runtime/time/Clock.h"

namespace qm {

QString StringFunctions::boolToStr(bool value) {
    return value ? "yes" : "no";
}

bool StringFunctions::strToBool(const QString& text) {
    return text == "yes";
}

QString StringFunctions::notNull(const QString& text) {
    return text == "null" || text == "undefined" ? QString() : text;
}

QString StringFunctions::replaceAllText(const QString& searched, const QString& replacement, QString text) {
    if (searched.isEmpty())
        return text;
    // A replacement that contains the searched text would supply a new match on each round, so one
    // pass has to do. Otherwise the search starts again from the front, because a replacement can
    // form a new match with its neighbours: with two spaces replaced by one, four spaces shrink to
    // three, two and then one.
    if (replacement.contains(searched))
        return text.replace(searched, replacement);
    for (qsizetype found = 0; (found = text.indexOf(searched)) >= 0;)
        text.replace(found, searched.size(), replacement);
    return text;
}

double StringFunctions::snapTo(double value, double step) {
    // With a step of 5, 7 becomes 1.4 steps and snaps to 5, while 7.5 becomes 1.5 steps and snaps
    // to 10.
    return roundHalfUp(value / step) * step;
}

double StringFunctions::getScaleForImage(double width, double height, double maxWidth, double maxHeight) {
    // The tighter side decides: 400 x 300 within 200 x 200 gives 0.5 and 0.67, so 0.5. An image
    // smaller than the limits gets a factor above 1.
    return std::min(maxWidth / width, maxHeight / height);
}

QString StringFunctions::leadingZero(int number, int digits) {
    // Pads but never cuts: 7 becomes "07", and 123 stays "123".
    return QString::number(number).rightJustified(digits, '0');
}

QString StringFunctions::sizeAsMB(double bytes) {
    return QString::number(bytes / 1024 / 1024, 'f', 1) + "MB";
}

QString StringFunctions::getFriendlyDate(const std::optional<QDateTime>& date) {
    if (!date)
        return {};
    const QDate day = date->toLocalTime().date();
    if (day == Clock::date().date())
        return "today";
    if (day == Clock::date().addSecs(-24 * 3600).date())
        return "yesterday";
    return day.toString("ddd MMM d yyyy");
}

QString StringFunctions::getFriendlyTime(const std::optional<QDateTime>& date) {
    if (!date)
        return {};
    const QTime time = date->toLocalTime().time();
    const int hour = time.hour();
    return QString::number(hour > 12 ? hour - 12 : hour) + ':' + leadingZero(time.minute()) +
           (hour >= 12 ? "pm" : "am");
}

QString StringFunctions::formatMSAsDescTime(double ms, DurationStyle style) {
    const char* unit = style.shortUnits ? "s" : style.longUnits ? " seconds" : " sec";
    // Counted in tenths of a second, which keeps the arithmetic exact.
    const double tenths = roundHalfUp(ms / 100);
    // Written as a negation so that a value that is not a number also leaves here, before the
    // split into minutes.
    if (!(tenths >= 600))
        return numberToText(tenths / 10) + unit;

    QString minutes = numberToText(std::floor(tenths / 600)) + (style.shortUnits ? "m" : " min");
    // 62,500 ms are 625 tenths: one whole minute, and a remainder of 25 tenths, shown as 2.5 or,
    // without the fraction, as 3.
    const double seconds = std::fmod(tenths, 600) / 10;
    if (!(seconds > 0))
        return minutes;
    return minutes + ", " + numberToText(style.showFraction ? seconds : roundHalfUp(seconds)) + unit;
}

} // namespace qm
