/*
 * Builds an element record from its XML by constructing it with the type, name and text, then
 * passing it through a chain of readers that each fill one group of fields. No view is attached
 * during this, so the setters called by the readers notify none. Attributes read with
 * readIfPresent keep the constructor's default when absent; those read directly become 0, false or
 * empty text. The changes flag is cleared last, because those setters raise it.
 */
#include "drawing/element/ElementPropertiesFactory.h"

#include "drawing/element/FolioAttributes.h"
#include "fontTools/QMFont.h"
#include "fontTools/QMFontList.h"
#include "osprey/Debug.h"

namespace qm {
namespace {

constexpr auto REPORTER = "drawing.element::ElementPropertiesFactory";
constexpr int PLACES = 5;
/// The canvas size of camera views that were stored without one.
constexpr QPointF LEGACY_CANVAS_SIZE{1024, 640};

// A picture that cannot be parsed does not stop the load: the record gets the Malformed form of
// none and the other readers still run.
void readPicture(const FolioAttributes& xml, ElementProperties& record) {
    const Result<ElementPicture> picture = ElementPicture::fromText(xml.text("drawingXML"));
    if (!picture) {
        SupportLog::report(REPORTER, "build: " + picture.error(), LogLevel::CaughtError);
        Debug::error("ElementPropertiesFactory build from xml error: " + picture.error());
    }
    record.setPicture(picture.valueOr(ElementPicture::Missing::Malformed));
}

// An absent targetTime reads as 0, not as the automatic -1, whereas an absent pause or transition
// keeps the constructor's default. A stored -1 passes through unchanged.
void readTimes(const FolioAttributes& xml, ElementProperties& record) {
    record.setTargetTime(xml.number("targetTime"));
    if (xml.has("pauseTime"))
        record.setPauseTime(xml.number("pauseTime"));
    if (xml.has("transitionTime"))
        record.setTransitionTime(xml.number("transitionTime"));
}

void readPlacement(const FolioAttributes& xml, ElementProperties& record) {
    record.currentPos = {xml.rounded("currentPosX", PLACES), xml.rounded("currentPosY", PLACES)};
    record.scales = {xml.rounded("scalesX", PLACES), xml.rounded("scalesY", PLACES)};
    record.rotation = xml.number("rotation");
    record.flipHoriz = xml.flag("flipHoriz");
    record.flipVert = xml.flag("flipVert");
    // Replaces the device-dependent height set by the constructor, so a folio without targetHeight
    // loads with the same value on phones and elsewhere.
    record.targetHeight = DrawGlobals::defaultImageQuality;
    xml.readIfPresent("targetHeight", record.targetHeight);
    xml.readIfPresent("theScale", record.theScale);
}

void readLook(const FolioAttributes& xml, ElementProperties& record) {
    xml.readIfPresent("colourEffect", record.colourEffect);
    xml.readIfPresent("opacity", record.opacity);
    xml.readIfPresent("blendMode", record.blendMode);
    record.setTextColour(xml.integer("textColour"));
    record.drawDetail = xml.flag("drawDetail");
    record.sketchStyle = xml.flag("sketchStyle");
    record.brush = toInt32(xml.rounded("brush", 0));
    if (xml.has("calligraphy_angle"))
        record.calligraphy_angle = xml.integer("calligraphy_angle");
    for (const XmlElement& filter : xml.document("filters", REPORTER).children())
        record.filters.push_back(OrvelleFilter::createFromXML(filter));
}

void readText(const FolioAttributes& xml, ElementProperties& record) {
    record.setTextAlign(xml.text("textAlign"));
    record.textBackwards = xml.flag("textBackwards");
    xml.readIfPresent("textSpacing", record.textSpacing);

    static const QStringList CHARTS_WITH_TEXT{"chart-bar", "chart-pie", "chart-line"};
    // Other elements keep a null font here, which font() resolves when first asked. For those that
    // go on, an empty name selects the first loaded font, not the one used last.
    if (record.elementType != ElementProperties::TYPE_TEXT && !CHARTS_WITH_TEXT.contains(record.descName))
        return;
    if (const QString name = xml.text("fontName"); !name.isEmpty())
        record.setFont(QMFont::getFontByName(name));
    else if (!QMFontList::fonts.empty())
        record.setFont(QMFontList::fonts.front());
}

void readStyle(const FolioAttributes& xml, ElementProperties& record) {
    xml.readIfPresent("drawStyle", record.drawStyle);
    xml.readIfPresent("customHandMD5", record.customHandMD5);
    xml.readIfPresent("customHandIndex", record.obsoleteCustomHandIndex);
    record.keepRunning = xml.flag("keepRunning");
    xml.readIfPresent("loopOptions", record.loopOptions);
    xml.readIfPresent("movinCompass", record.movinCompass);
    xml.readIfPresent("movinFlow", record.movinFlow);
    xml.readIfPresent("movinArc", record.movinArc);
    xml.readIfPresent("movinAllowRotate", record.movinAllowRotate);
    // The two flags are read only together with the ID. Without it morphRemoveOld keeps its
    // default of true; with it, an absent flag reads as false.
    if (xml.has("morphFromID")) {
        record.morphFromID = xml.id("morphFromID");
        record.morphCamera = xml.flag("morphCamera");
        record.morphRemoveOld = xml.flag("morphRemoveOld");
    }
}

void readCamera(const FolioAttributes& xml, ElementProperties& record) {
    if (!xml.has("cameraPositionX"))
        return;
    record.cameraPosition = QPointF(xml.number("cameraPositionX"), xml.number("cameraPositionY"));
    record.cameraScale = xml.number("cameraScale");
    const QPointF size(xml.number("cameraCanvasWid"), xml.number("cameraCanvasHei"));
    // Only the width decides, and both values are replaced together: a stored 0 by 500 becomes
    // 1024 by 640.
    record.cameraCanvasWidHei = size.x() <= 0 ? LEGACY_CANVAS_SIZE : size;
}

} // namespace

ElementPropertiesPtr ElementPropertiesFactory::build(const XmlElement& element) {
    const FolioAttributes xml(element);
    auto record = std::make_shared<ElementProperties>(xml.text("elementType"), xml.text("descName"),
                                                      XmlElement(), xml.text("drawingText"));
    // Overwrites the ID that the constructor has just generated; an element stored without one
    // keeps the generated ID.
    xml.readIfPresent("elementID", record->elementID);
    for (const auto read : {readPicture, readTimes, readPlacement, readLook, readText, readStyle, readCamera})
        read(xml, *record);
    // Presence alone counts, whatever the attribute's value.
    record->isCommExImage = xml.has("isCommExImage");
    record->changes = false;
    return record;
}

} // namespace qm
