/*
 * Creates filter records, fills in defaults by filter type and converts the records to and from
 * XML. A table supplies each known type's name, amount and blur. The constructor replaces every -1
 * setting through that table or the shared constants, so what getAsXML writes are the resolved
 * numbers, and clone() passes through the same pair of conversions.
 */
#include "drawing/element/OrvelleFilter.h"

#include "runtime/formats/Numbers.h"

#include <array>

namespace qm {
namespace {

// The member defaults serve twice: table rows state only what differs from them, and describe()
// returns them for a type that is not in the table, giving "Unknown", 30 and 4.
struct FilterType {
    QLatin1StringView type;
    const char* name = "Unknown";
    double amount = 30;
    double blur = 4;
};

constexpr double DEFAULT_DISTANCE = 4;
constexpr double DEFAULT_ANGLE = 120;

constexpr std::array FILTER_TYPES{
    FilterType{.type = OrvelleFilter::TYPE_BLUR, .name = "Blur", .blur = 0},
    FilterType{.type = OrvelleFilter::TYPE_GLOW, .name = "Glow", .amount = 0},
    FilterType{.type = OrvelleFilter::TYPE_DROP, .name = "Drop Shadow"},
    FilterType{.type = OrvelleFilter::TYPE_INNER, .name = "Inner Shadow"},
    FilterType{.type = OrvelleFilter::TYPE_BEVEL, .name = "Bevel"},
    FilterType{.type = OrvelleFilter::TYPE_BRIGHTNESS, .name = "Brightness", .amount = 0},
    FilterType{.type = OrvelleFilter::TYPE_SATURATION, .name = "Saturation", .amount = 0},
    FilterType{.type = OrvelleFilter::TYPE_CONTRAST, .name = "Contrast", .amount = 0},
    FilterType{.type = OrvelleFilter::TYPE_GREYSCALE, .name = "Greyscale"},
};

FilterType describe(const QString& type) {
    const auto* found = std::ranges::find_if(FILTER_TYPES, [&](const auto& row) { return row.type == type; });
    return found == FILTER_TYPES.end() ? FilterType{} : *found;
}

// Only exactly -1 selects the fallback; another negative number such as -2 is kept.
double orDefault(double value, double fallback) {
    return value == OrvelleFilter::DEFAULT ? fallback : value;
}

} // namespace

// filterType must stay declared before amount and the blurs, because their initialisers look up
// the table with the member, the parameter having been moved from. A glow built with defaults gets
// distance 4, amount 0, blurs of 4 and angle 120.
OrvelleFilter::OrvelleFilter(QString type, double distance, double amount, double blurX, double blurY,
                             double angle, int colour)
    : filterType(std::move(type)), distance(orDefault(distance, DEFAULT_DISTANCE)),
      amount(orDefault(amount, describe(filterType).amount)),
      blurX(orDefault(blurX, describe(filterType).blur)), blurY(orDefault(blurY, describe(filterType).blur)),
      angle(orDefault(angle, DEFAULT_ANGLE)), colour(colour) {}

OrvelleFilter OrvelleFilter::createFromXML(const XmlElement& xml) {
    const auto number = [&](const char* name) { return textToNumber(xml.attribute(name)); };
    return OrvelleFilter(xml.attribute("filterType"), number("distance"), number("amount"), number("blurX"),
                         number("blurY"), number("angle"), toInt32(number("colour")));
}

// Because resolved values are stored, a later change to the default table does not affect filters
// already written.
XmlElement OrvelleFilter::getAsXML() const {
    XmlElement xml("filter");
    xml.setAttribute("filterType", filterType);
    xml.setAttribute("distance", distance);
    xml.setAttribute("amount", amount);
    xml.setAttribute("blurX", blurX);
    xml.setAttribute("blurY", blurY);
    xml.setAttribute("angle", angle);
    xml.setAttribute("colour", colour);
    return xml;
}

QString OrvelleFilter::getDescriptiveName(const QString& type) {
    return describe(type).name;
}

} // namespace qm
