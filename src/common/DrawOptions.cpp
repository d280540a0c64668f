/*
 * Writes the options as attributes and reads them back through three tables, one for each value
 * type, that pair an attribute's name with a member. Both directions loop over the same tables, so
 * a name cannot differ between them, and a new option needs a row to be saved, loaded or cloned.
 */
#include "common/DrawOptions.h"

#include "common/DrawGlobals.h"
#include "runtime/formats/Numbers.h"

namespace qm {
namespace {

// The member pointer names a field without an object; `this->*field` applies it to the options at
// hand.
template <class Value>
using Attribute = std::pair<const char*, Value DrawOptions::*>;

// In the order in which they are written.
constexpr Attribute<int> INTEGERS[] = {{"paperStyle", &DrawOptions::paperStyle},
                                       {"paperColour", &DrawOptions::paperColour}};
constexpr Attribute<bool> FLAGS[] = {{"threeDMode", &DrawOptions::threeDMode},
                                     {"loopSound", &DrawOptions::loopSound},
                                     {"zoomAtEnd", &DrawOptions::zoomAtEnd}};
constexpr Attribute<double> NUMBERS[] = {{"vignette", &DrawOptions::vignette},
                                         {"xPerspective", &DrawOptions::xPerspective},
                                         {"yPerspective", &DrawOptions::yPerspective},
                                         {"zPerspective", &DrawOptions::zPerspective}};

} // namespace

XmlElement DrawOptions::getAsXML() const {
    XmlElement xml("drawingOptions");
    for (const auto& [name, field] : INTEGERS)
        xml.setAttribute(name, this->*field);
    for (const auto& [name, field] : FLAGS)
        xml.setAttribute(name, DrawGlobals::boolToStr(this->*field));
    for (const auto& [name, field] : NUMBERS)
        xml.setAttribute(name, this->*field);
    return xml;
}

// Overwrites each listed field, even when its attribute is absent, so nothing of the earlier state
// survives.
void DrawOptions::setFromXML(const XmlElement& xml) {
    for (const auto& [name, field] : INTEGERS)
        this->*field = toInt32(textToNumber(xml.attribute(name)));
    for (const auto& [name, field] : FLAGS)
        this->*field = DrawGlobals::strToBool(xml.attribute(name));
    for (const auto& [name, field] : NUMBERS)
        this->*field = textToNumber(xml.attribute(name));
    // Runs after the flags are read: a missing or empty attribute counts as true, while a written
    // false is not empty and stays false.
    zoomAtEnd = zoomAtEnd || xml.attribute("zoomAtEnd").isEmpty();
}

// Copies by way of the XML, so a field without a table row would come back at its default.
DrawOptions DrawOptions::clone() const {
    DrawOptions twin;
    twin.setFromXML(getAsXML());
    return twin;
}

// Compares with freshly made options, so a changed default in the struct is followed here by
// itself.
bool DrawOptions::shouldHighlightPaper() const {
    const DrawOptions plain;
    return paperColour != plain.paperColour || paperStyle != plain.paperStyle;
}

} // namespace qm
