/*
 * Reads one glyph from a font's XML element and writes it back. The drawing is stored as text in
 * an attribute, so both readers parse that text as a document of its own, and a failure comes back
 * as an error that names the glyph's code. `drawingSize` measures the parsed result, which lets a
 * caller limit a whole font.
 */
#include "fontTools/FontCharacter.h"

#include "runtime/formats/Numbers.h"

namespace qm {
namespace {

double numberOf(const XmlElement& element, QAnyStringView attribute) {
    return textToNumber(element.attribute(attribute));
}

Result<FontCharacter> withDrawing(const XmlElement& element, const QString& document) {
    const int code = toInt32(numberOf(element, "charCode"));
    const Result<XmlElement> drawing = XmlElement::parse(document);
    if (!drawing)
        return Error{QString("glyph %1: %2").arg(code).arg(drawing.error())};
    return FontCharacter(code, *drawing, numberOf(element, "sizX"), numberOf(element, "sizY"));
}

// Walks the parsed tree, where entities are already expanded. An element `a` with the text `ef`
// and an attribute `b` of value `cd` counts 1 + 2 + 3 = 6.
qsizetype expandedSize(const XmlElement& element) {
    qsizetype size = element.name().size() + element.text().size();
    for (const XmlAttribute& attribute : element.attributes())
        size += attribute.name.size() + attribute.value.size();
    for (const XmlElement& child : element.children())
        size += expandedSize(child);
    return size;
}

} // namespace

FontCharacter::FontCharacter(int charCode, XmlElement svgXML, double sizX, double sizY)
    : charCode(charCode), svgXML(std::move(svgXML)), siz(sizX, sizY) {}

Result<FontCharacter> FontCharacter::createFromFontXML(const XmlElement& element, const QString& prefix,
                                                       const QString& suffix) {
    const QString text = element.attribute("svgXML");
    // Without a prefix the text is the whole document, and escaping would destroy its tags.
    Result<FontCharacter> glyph =
        withDrawing(element, prefix + (prefix.isEmpty() ? text : text.toHtmlEscaped()) + suffix);
    if (!glyph)
        return glyph;
    glyph->offset = {numberOf(element, "offsetX"), numberOf(element, "offsetY")};
    // A missing advance stays empty rather than 0, so that `saveFontXML` leaves it out again.
    if (element.hasAttribute("advance"))
        glyph->advance = numberOf(element, "advance");
    // Zero, negative and NaN values fail this test and leave the default of 0.
    if (const double overhang = numberOf(element, "overhang"); overhang > 0)
        glyph->overhang = overhang;
    return glyph;
}

Result<FontCharacter> FontCharacter::createFromV21XML(const XmlElement& element) {
    return withDrawing(element, element.attribute("svgXML"));
}

qsizetype FontCharacter::drawingSize() const {
    return expandedSize(svgXML);
}

XmlElement FontCharacter::saveFontXML() const {
    XmlElement element("character");
    element.setAttribute("charCode", charCode);
    element.setAttribute("offsetX", offset.x());
    element.setAttribute("offsetY", offset.y());
    if (advance)
        element.setAttribute("advance", *advance);
    element.setAttribute("sizX", siz.x());
    element.setAttribute("sizY", siz.y());
    // Writes the full parsed document, including whatever a prefix and suffix added around the
    // stored text.
    element.setAttribute("svgXML", svgXML.toString());
    return element;
}

} // namespace qm
