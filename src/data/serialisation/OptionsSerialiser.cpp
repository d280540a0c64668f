/*
 * Maps the look of a project to the attributes of one element and back. An attribute's name
 * appears once in each method, and the two must agree or the value is lost on reading. Flags pass
 * through `StringFunctions` in both directions, by way of `ProjectText` on reading.
 */
#include "data/serialisation/OptionsSerialiser.h"

#include "common/utilities/StringFunctions.h"
#include "data/serialisation/ProjectText.h"

namespace qm {

XmlElement OptionsSerialiser::serialise(const JotlyProjectOptionsData& options) const {
    XmlElement xml("options");
    xml.setAttribute("backgroundColour", options.backgroundColour);
    xml.setAttribute("lineColour", options.lineColour);
    xml.setAttribute("multiColourMode", StringFunctions::boolToStr(options.multiColourMode));
    xml.setAttribute("paperStyle", options.paperStyle);
    xml.setAttribute("showHand", StringFunctions::boolToStr(options.showHand));
    xml.setAttribute("vignette", StringFunctions::boolToStr(options.vignette));
    return xml;
}

JotlyProjectOptionsData OptionsSerialiser::deserialise(const XmlElement& xml) const {
    // Designated initialisers must follow the order in which the struct declares its fields, which
    // is why this order differs from that of the attributes above.
    return {
        .backgroundColour = ProjectText::integer(xml, "backgroundColour"),
        .multiColourMode = ProjectText::boolean(xml, "multiColourMode"),
        .lineColour = ProjectText::integer(xml, "lineColour"),
        .showHand = ProjectText::boolean(xml, "showHand"),
        .vignette = ProjectText::boolean(xml, "vignette"),
        .paperStyle = ProjectText::integer(xml, "paperStyle"),
    };
}

} // namespace qm
