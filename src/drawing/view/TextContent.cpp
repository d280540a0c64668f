/*
 * Feeds the record's text to a text player and passes on what the player reports. `prepare` makes
 * a new player, subscribes to it and lays the text out; the player's event then leads to
 * `laidOut`, which settles time and visibility before it reports the view prepared. Later changes
 * of colour, alignment and font go to the same player.
 */
#include "drawing/view/TextContent.h"

#include "common/DrawGlobals.h"
#include "common/ui/utilities/Reporters.h"
#include "common/ui/utilities/SupportLog.h"
#include "fontTools/QMFontList.h"
#include "osprey/Debug.h"

namespace qm {
namespace {

constexpr double SHORTEST_AUTOMATIC_TIME = 1000;
/// Filters are sized for a line of text, not for a picture.
constexpr double FILTER_SIZE = 75;

} // namespace

void TextContent::prepare() {
    view().clearContainer();
    _drawText = container().add<DrawText>(record().font(), record().getActualFilters(FILTER_SIZE));
    // Drops the subscriptions to the former player, so that only the new one can report for this
    // element.
    _playerEvents.clear();
    _playerEvents += _drawText->on(DrawImage::DRAWING_PREPARED, this, &TextContent::laidOut);
    _playerEvents += _drawText->on(DrawText::ALL_DONE, [this] { reportDrawn(); });
    if (layOut())
        return;
    Debug::error("invalid drawing");
    SupportLog::report(Reporters::DRAW_IMAGE, "Invalid drawing in drawTextAligned", LogLevel::InvalidContent);
    reportInvalid();
}

bool TextContent::layOut() {
    return _drawText->draw({.text = record().drawingText(),
                            .colour = record().textColour(),
                            .align = record().textAlign(),
                            .mode = view().mode(),
                            .backwards = record().textBackwards,
                            .spacing = record().textSpacing});
}

void TextContent::laidOut() {
    // A time that was set explicitly is kept; only the automatic one is worked out from the
    // layout.
    if (record().targetTime() == ElementProperties::AUTOMATIC_TIME)
        recalcTiming();
    if (view().hidden())
        hide();
    else
        show();
    reportPrepared({.colourSnapshot = false});
}

void TextContent::drawSnapshot(QImage& target, bool /*colour*/, int size) {
    drawCentred(*_drawText, target, size);
}

void TextContent::draw(RevealOptions /*options*/) {
    _drawText->tracePath(record().playTimes().draw, view().hand(), view().slowMode, record().textColour());
}

bool TextContent::changeColour() {
    _drawText->changeColour(record().textColour());
    return true;
}

void TextContent::changeAlignment() {
    _drawText->changeAlignment(record().textAlign());
}

void TextContent::changeFont() {
    // The list's last used font and the player's font are set together from the record.
    QMFontList::lastUsedFont = _drawText->font = record().font();
    view().redrawNeeded();
}

// Reuses the player and its subscriptions, so a layout made here can lead to `laidOut` again.
void TextContent::redraw() {
    layOut();
    show();
}

// Replaces the target time whatever it was; the check for an automatic time is the caller's.
void TextContent::recalcTiming() {
    record().setTargetTime(DrawGlobals::sensibleTargetTime(
        _drawText->defaultTimings(), SHORTEST_AUTOMATIC_TIME, DrawGlobals::defaultMaxDrawTime * 1000));
}

} // namespace qm
