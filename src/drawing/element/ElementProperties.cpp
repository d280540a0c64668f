/*
 * Implements the record that holds one element's content, timing, style and filters. Setters store
 * the new value first and then act on it: text and look setters call the owning view through
 * tellView, time setters pass the view's start time to an attached sound effect, and some dispatch
 * an event. The view is held weakly, so a record without one still takes edits. Copying goes
 * through the XML serializer and the factory, so a copy holds only what those two carry.
 */
#include "drawing/element/ElementProperties.h"

#include "common/DrawGlobals.h"
#include "drawing/DrawImage.h"
#include "drawing/TimeBasedID.h"
#include "drawing/element/ElementPropertiesFactory.h"
#include "drawing/element/ElementPropertiesXmlSerializer.h"
#include "fontTools/QMFontList.h"
#include "soundTools/SoundEffect.h"

namespace qm {
namespace {

constexpr int LABEL_LENGTH = 20;

quint32 nextElementID() {
    const quint32 id = timeBasedID();
    return ElementProperties::lastElementID = id == ElementProperties::lastElementID ? id + 1 : id;
}

double defaultTargetHeight() {
    const bool phone = DrawGlobals::isiPhone() || DrawGlobals::getAndroidPhone();
    return DrawGlobals::defaultImageQuality * (phone ? 0.45 : 0.6);
}

std::shared_ptr<QMFont> fallbackFont() {
    if (QMFontList::lastUsedFont)
        return QMFontList::lastUsedFont;
    return QMFontList::fonts.empty() ? nullptr : QMFontList::fonts.front();
}

// The automatic time of -1 plays as 0, so with a pause of 500 and a transition of 200 playTimes()
// totals 700, while totalTime() adds the raw -1 and gives 699.
double playable(double time) {
    return std::isfinite(time) && time > 0 ? time : 0;
}

} // namespace

// blendMode has to read the member through this->elementType, because the parameter of the same
// name has already been moved from. The default pause is multiplied by 1000 to reach milliseconds,
// so 0.5 becomes 500. A null font is accepted here and resolved by the first call of font().
ElementProperties::ElementProperties(QString elementType, QString descName, ElementPicture drawingXML,
                                     QString drawingText, const std::shared_ptr<DrawImage>& owner,
                                     std::shared_ptr<QMFont> font)
    : DIParent(owner), elementType(std::move(elementType)), descName(std::move(descName)),
      elementID(nextElementID()), startTime(owner ? owner->startTime() : 0),
      targetHeight(defaultTargetHeight()), blendMode(this->elementType == TYPE_GIF ? "multiply" : "normal"),
      _picture(std::move(drawingXML)), _pauseTime(DrawGlobals::defaultPauseTime * 1000),
      _transitionTime(DrawGlobals::defaultTransitionTime), _drawingText(std::move(drawingText)),
      _font(std::move(font)) {}

// The round trip carries elementID too, so the copy shares its ID with the source, while its
// soundEffect is empty and its changes flag is false.
ElementPropertiesPtr ElementProperties::clone() const {
    ElementPropertiesPtr copy =
        ElementPropertiesFactory::build(ElementPropertiesXmlSerializer(*this).serialize());
    // Attached only after build(), so the setters used while reading do not reach the view.
    copy->DIParent = DIParent;
    return copy;
}

void ElementProperties::killProps() {
    DIParent.reset();
    _picture = {};
    changes = false;
}

// Negative values are stored as they are, since AUTOMATIC_TIME is -1. Setting the current value
// again returns early and dispatches nothing.
void ElementProperties::setTargetTime(double time) {
    if (time == _targetTime)
        return;
    changes = true;
    _targetTime = time;
    updateSoundEffectStartTime();
    dispatch(TIME_CHANGED);
}

void ElementProperties::setPauseTime(double time) {
    changes |= time != _pauseTime;
    _pauseTime = time < 0 ? 0 : time;
    updateSoundEffectStartTime();
}

void ElementProperties::setTransitionTime(double time) {
    if (std::exchange(_transitionTime, time) != time)
        updateSoundEffectStartTime();
}

ElementTimes ElementProperties::playTimes() const {
    return {.draw = playable(_targetTime),
            .pause = playable(_pauseTime),
            .transition = playable(_transitionTime)};
}

void ElementProperties::setDrawingText(const QString& text) {
    const bool wasEmpty = _drawingText.isEmpty();
    changes |= text != _drawingText;
    _drawingText = text;
    tellView(&DrawImage::redrawNeeded);
    if (wasEmpty)
        dispatch(CALC_TEXT_TIMING);
}

void ElementProperties::setTextColour(int colour) {
    changes |= colour != _textColour;
    // Filled before the view is told, so its handler can already see both the old and the new
    // colour.
    oldColor = static_cast<quint32>(std::exchange(_textColour, colour));
    tellView(&DrawImage::changedColour);
}

void ElementProperties::setTextAlign(const QString& alignment) {
    changes |= alignment != _textAlign;
    _textAlign = alignment;
    tellView(&DrawImage::changedAlignment);
}

// Caches the fallback in a mutable member, so a later change of lastUsedFont does not alter this
// record. While no font is loaded the result stays null and the next call tries again.
const std::shared_ptr<QMFont>& ElementProperties::font() const {
    if (!_font)
        _font = fallbackFont();
    return _font;
}

void ElementProperties::setFont(std::shared_ptr<QMFont> font) {
    if (!font)
        font = fallbackFont();
    if (std::exchange(_font, font) != font)
        dispatch(CHANGE_FONT);
}

QString ElementProperties::typeDescription() const {
    if (isChart())
        return "chart";
    return _drawingText.isEmpty() ? "image" : "text";
}

QString ElementProperties::content() const {
    if (elementType == TYPE_DRAWING)
        return "Drawing: " + descName;
    if (elementType == TYPE_GIF)
        return "GIF: " + descName;
    const QString label = _drawingText.left(LABEL_LENGTH).replace('\r', ' ');
    return _drawingText.size() > LABEL_LENGTH ? label + "..." : label;
}

void ElementProperties::flipFlop() {
    changes = true;
    if (flipIt > 3)
        flipIt = 0;
    // From flipIt 0, successive calls give (horizontal, vertical) as (true, false), (true, true),
    // (false, true) and (false, false); flipIt is then 4 and wraps to 0 on the next call.
    flipHoriz = flipIt == 0 || flipIt == 1;
    flipVert = flipIt == 1 || flipIt == 2;
    ++flipIt;
    tellView(&DrawImage::redrawNeeded);
}

OrvelleFilter& ElementProperties::addFilter(const QString& type) {
    const auto found = std::ranges::find(filters, type, &OrvelleFilter::filterType);
    return found != filters.end() ? *found : filters.emplace_back(type);
}

void ElementProperties::removeFilter(const QString& type) {
    if (const auto found = std::ranges::find(filters, type, &OrvelleFilter::filterType);
        found != filters.end())
        filters.erase(found);
}

QString ElementProperties::describeFilters() const {
    QStringList names;
    for (const OrvelleFilter& filter : filters)
        names << filter.descriptiveName();
    return names.join(", ");
}

double ElementProperties::getLargestFilter(double size) const {
    const double ratio = size / FILTER_BASE_SIZE;
    double largest = 0;
    for (const OrvelleFilter& filter : filters) {
        if (filter.filterType == OrvelleFilter::TYPE_INNER)
            continue;
        const double distance = filter.useDistance() ? filter.distance : 0;
        // Takes the largest single value, not a sum: at size 200 the ratio is 0.5, so a drop
        // shadow with distance 4 and both blurs 10 gives max(2, 5, 5) = 5.
        largest = std::max({largest, distance * ratio, filter.blurX * ratio, filter.blurY * ratio});
    }
    return largest;
}

std::vector<Filter> ElementProperties::getActualFilters(double size) const {
    return calcActualFilters(filters, size);
}

std::vector<Filter> ElementProperties::calcActualFilters(const std::vector<OrvelleFilter>& /*filters*/,
                                                         double /*size*/) {
    return {};
}

void ElementProperties::updateSoundEffectStartTime() {
    if (const auto view = DIParent.lock(); view && soundEffect)
        soundEffect->setStartTime(view->startTime());
}

// The locked pointer keeps the view alive until the handler returns.
void ElementProperties::tellView(void (DrawImage::*handler)()) const {
    if (const auto view = DIParent.lock())
        std::invoke(handler, *view);
}

} // namespace qm
