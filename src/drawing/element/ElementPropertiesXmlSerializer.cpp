/*
 * Writes a record into a single XML element whose attributes the factory looks up by name. Values
 * go out raw, not in their playable or scaled form, and the filter list is nested as XML text
 * inside one attribute. Some attributes depend on state: the offset needs a live view, and the
 * camera group needs a stored position. ElementProperties::clone() relies on this output as well,
 * so a field left out here is also lost in copies.
 */
#include "drawing/element/ElementPropertiesXmlSerializer.h"

#include "common/DrawGlobals.h"
#include "drawing/DrawImage.h"
#include "fontTools/QMFont.h"

namespace qm {
namespace {

// Without filters the result is still the text of a childless root element, not an empty string.
QString filtersText(const ElementProperties& record) {
    XmlElement filters("filters");
    for (const OrvelleFilter& filter : record.filters)
        filters.appendChild(filter.getAsXML());
    return filters.toString();
}

void setFlag(XmlElement& xml, const QString& name, bool value) {
    xml.setAttribute(name, DrawGlobals::boolToStr(value));
}

void setPoint(XmlElement& xml, const QString& name, QPointF point) {
    xml.setAttribute(name + 'X', point.x());
    xml.setAttribute(name + 'Y', point.y());
}

void writeCamera(XmlElement& xml, const ElementProperties& record) {
    if (!record.cameraPosition)
        return;
    // A missing canvas size is written as 0 by 0, which readCamera turns into the legacy size of
    // 1024 by 640.
    const QPointF canvasSize = record.cameraCanvasWidHei.value_or(QPointF());
    setPoint(xml, "cameraPosition", *record.cameraPosition);
    xml.setAttribute("cameraScale", record.cameraScale);
    xml.setAttribute("cameraCanvasWid", canvasSize.x());
    xml.setAttribute("cameraCanvasHei", canvasSize.y());
}

} // namespace

// The order of the attributes is part of the format.
XmlElement ElementPropertiesXmlSerializer::serialize() const {
    XmlElement xml("element");
    xml.setAttribute("elementType", _record.elementType);
    xml.setAttribute("descName", _record.descName);
    xml.setAttribute("drawingText", _record.drawingText());
    xml.setAttribute("elementID", _record.elementID);
    // Uses picture() because drawingXML() is null for each form of none and could not tell them
    // apart.
    xml.setAttribute("drawingXML", _record.picture().toText());
    xml.setAttribute("customHandMD5", _record.customHandMD5);
    xml.setAttribute("colourEffect", _record.colourEffect);
    // The raw value keeps an automatic time of -1 intact; playTimes() would flatten it to 0.
    xml.setAttribute("targetTime", _record.targetTime());
    xml.setAttribute("pauseTime", _record.pauseTime());
    xml.setAttribute("drawStyle", _record.drawStyle);
    xml.setAttribute("rotation", _record.rotation);
    setPoint(xml, "currentPos", _record.currentPos);
    setPoint(xml, "scales", _record.scales);
    xml.setAttribute("brush", _record.brush);
    xml.setAttribute("theScale", _record.theScale);
    xml.setAttribute("movinCompass", _record.movinCompass);
    xml.setAttribute("movinFlow", _record.movinFlow);
    xml.setAttribute("movinArc", _record.movinArc);
    setFlag(xml, "movinAllowRotate", _record.movinAllowRotate);
    if (_record.rotationPoint)
        setPoint(xml, "rotationPoint", *_record.rotationPoint);
    if (const auto view = _record.DIParent.lock())
        setPoint(xml, "offset", view->position());
    setFlag(xml, "drawDetail", _record.drawDetail);
    setFlag(xml, "sketchStyle", _record.sketchStyle);
    // Repeats the number already written as brush, which is the attribute that readLook uses.
    xml.setAttribute("brushOptions", _record.brush);
    xml.setAttribute("opacity", _record.opacity);
    xml.setAttribute("textColour", _record.textColour());
    xml.setAttribute("textAlign", _record.textAlign());
    setFlag(xml, "textBackwards", _record.textBackwards);
    xml.setAttribute("textSpacing", _record.textSpacing);
    setFlag(xml, "flipHoriz", _record.flipHoriz);
    setFlag(xml, "flipVert", _record.flipVert);
    // Calling font() can store the fallback font in the record, even though the record is const
    // here. The name is empty only if no font is available or the font's own name is empty.
    xml.setAttribute("fontName", _record.font() ? _record.font()->name : QString());
    xml.setAttribute("calligraphy_angle", _record.calligraphy_angle);
    xml.setAttribute("targetHeight", _record.targetHeight);
    xml.setAttribute("transitionTime", _record.transitionTime());
    setFlag(xml, "keepRunning", _record.keepRunning);
    xml.setAttribute("loopOptions", _record.loopOptions);
    xml.setAttribute("blendMode", _record.blendMode);
    xml.setAttribute("filters", filtersText(_record));
    // Written even when it is 0, so readStyle finds it and takes both morph flags from the XML.
    xml.setAttribute("morphFromID", _record.morphFromID);
    setFlag(xml, "morphCamera", _record.morphCamera);
    setFlag(xml, "morphRemoveOld", _record.morphRemoveOld);
    writeCamera(xml, _record);
    // Left out when false, since the factory would read even the value "false" as set.
    if (_record.isCommExImage)
        xml.setAttribute("isCommExImage", "true");
    return xml;
}

} // namespace qm
