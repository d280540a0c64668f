/*
 * Lays a text out as one `DrawImage` per visible character and makes these glyphs appear one after
 * another within a target time. `draw` builds and prepares them; once enough have reported,
 * prepared or invalid, the lines are placed and `DRAWING_PREPARED` goes out. `tracePath` runs the
 * chain: `nextCharacter` starts a glyph, whose `FINISHED_DRAWING` calls `nextCharacter` again,
 * until `ALL_DONE`. The timing methods share `_currentChar`, which counts the glyphs started, so
 * the glyph at work has the index one below it.
 */
#include "drawing/DrawText.h"

#include "common/DrawGlobals.h"
#include "common/ui/utilities/SupportLog.h"
#include "drawing/DrawCanvas.h"
#include "osprey/Debug.h"
#include "runtime/time/Clock.h"

#include <QScopedValueRollback>

namespace qm {
namespace {

constexpr double MARGIN = 2;
constexpr double TIME_PER_GLYPH = 250;
/// So many glyphs in a row may be shown at once before the screen gets a moment to itself.
constexpr int MAX_DRAW_STACK = 200;
constexpr double DEFERRAL_MS = 50;
constexpr int LOGGED_LENGTH = 200;

void reportWhileDrawing(const QString& text, const QString& reason) {
    SupportLog::report("drawing::DrawText", "draw: " + text.left(LOGGED_LENGTH) + " : " + reason,
                       LogLevel::CaughtError);
}

const FontCharacter* glyphFor(const QMFont& font, QChar character) {
    const FontCharacter* glyph = font.getCharacter(character.unicode());
    // Falls back to upper case, so a font without a small a shows A. The upper case can be longer
    // than one character, as with the German sharp s, which becomes SS; the first one is taken.
    return glyph ? glyph : font.getCharacter(QString(character).toUpper().front().unicode());
}

bool isTooLarge(const QString& text, const QMFont& font) {
    qsizetype size = 0;
    // The size adds up over the characters, repeats included, and the search stops at the first
    // one that takes it over the limit.
    return text.size() > DrawText::MAX_LENGTH || std::ranges::any_of(text, [&](QChar character) {
               if (const FontCharacter* glyph = glyphFor(font, character))
                   size += glyph->drawingSize();
               return size > DrawText::MAX_DRAWING_SIZE;
           });
}

bool hasUsableMetrics(const FontCharacter& glyph) {
    return std::isfinite(glyph.siz.manhattanLength() + glyph.offset.manhattanLength() + glyph.overhang);
}

} // namespace

DrawText::DrawText(QMFontPtr font, std::vector<Filter> filters) : font(std::move(font)) {
    _container->setPosition(MARGIN, MARGIN);
    _container->setFilters(std::move(filters));
}

bool DrawText::draw(const TextLayout& layout) {
    _layout = layout;
    // Runs before the checks, so a text that is refused also removes the one shown earlier.
    clear();
    if (!font)
        return false;
    if (isTooLarge(layout.text, *font)) {
        reportWhileDrawing(layout.text, "the text is too large");
        return false;
    }

    _container->startLine();
    for (const QChar character : layout.text) {
        if (character == u' ' || character == u'\t')
            _container->addSpacer(font->spaceWidth);
        else if (character == u'\n' || character == u'\r')
            _container->startLine();
        else
            addGlyph(character);
    }
    _glyphs = _container->glyphs(layout.backwards);
    // Works on a copy, because a glyph can report inside `prepare`, and `characterPrepared` may
    // then replace `_glyphs`.
    for (const TextLines::Glyph& glyph : std::vector(_glyphs))
        glyph->prepare();
    return !_glyphs.empty();
}

void DrawText::addGlyph(QChar character) {
    const FontCharacter* source = glyphFor(*font, character);
    if (!source)
        return;
    if (!hasUsableMetrics(*source)) {
        reportWhileDrawing(_layout.text, QString("glyph %1 has no size or place").arg(source->charCode));
        return;
    }
    const auto record = std::make_shared<ElementProperties>(
        ElementProperties::TYPE_DRAWING, "ch_" + QString::number(source->charCode), source->svgXML);
    record->targetHeight = source->siz.y();
    const auto glyph = DrawImage::create(record, {.hand = _hand, .mode = _layout.mode, .forText = true});
    glyph->setAllowEditing(false);
    glyph->setX(-source->overhang);
    glyph->setY(source->offset.y());
    glyph->kerningWidth = source->offset.x();
    glyph->textWidth = source->siz.x();
    glyph->textHeight = source->siz.y();
    // An invalid glyph counts as done too, or else the text would wait for it forever. The
    // listeners must be in place before `draw` calls `prepare`, which can end at once.
    for (const Event<> report : {DrawImage::DRAWING_PREPARED, DrawImage::DRAWING_INVALID})
        _glyphEvents += glyph->on(report, [this, view = glyph.get()] { characterPrepared(*view); });
    _glyphEvents += glyph->on(DrawImage::FINISHED_DRAWING, this, &DrawText::nextCharacter);
    _container->addGlyph(glyph);
}

void DrawText::characterPrepared(DrawImage& glyph) {
    glyph.changeColour(_layout.colour);
    glyph.setWidth(glyph.textWidth);
    glyph.setHeight(glyph.textHeight);
    ++_preparedCharacters;
    if (const auto& picture = glyph.originalDrawing())
        _pixels += qint64{picture->image().width()} * picture->image().height();
    // Glyphs already prepared stay; dropping the others also lowers the count that the next test
    // compares with.
    if (_pixels > MAX_PIXELS)
        dropUnpreparedGlyphs();
    if (_preparedCharacters < countActualCharacters())
        return;
    _container->place(_layout.spacing, font ? font->lineHeight : 0);
    _container->align(_layout.align);
    dispatch(DrawImage::DRAWING_PREPARED);
}

void DrawText::dropUnpreparedGlyphs() {
    reportWhileDrawing(_layout.text, "the glyphs are too large");
    for (const TextLines::Glyph& glyph : _glyphs) {
        if (!glyph->prepared()) {
            glyph->clearContainer(true);
            glyph->removeFromParent();
        }
    }
    _glyphs = _container->glyphs(_layout.backwards);
}

void DrawText::changeAlignment(const QString& textAlign) {
    _layout.align = textAlign;
    _container->align(textAlign);
}

void DrawText::changeColour(int colour) {
    if (std::exchange(_layout.colour, colour) != colour) {
        for (const TextLines::Glyph& glyph : _glyphs)
            glyph->changeColour(colour);
    }
    for (DisplayObject* object = this; object; object = object->parent())
        object->dispatch(DrawCanvas::SHOW_PROPERTIES);
}

void DrawText::clear() {
    stopDrawing();
    // Cancelled before the glyphs are emptied, so that nothing they dispatch can call back into a
    // text half taken down.
    _glyphEvents.clear();
    for (const TextLines::Glyph& glyph : std::exchange(_glyphs, {}))
        glyph->clearContainer(true);
    _container->removeChildren();
    _preparedCharacters = _currentChar = 0;
    _pixels = 0;
}

void DrawText::showForEditing() {
    for (const TextLines::Glyph& glyph : _glyphs) {
        glyph->setAllowEditing(true);
        glyph->setAllowEditing(false);
    }
}

void DrawText::hideNow() {
    for (const TextLines::Glyph& glyph : _glyphs)
        glyph->hideOriginal();
}

double DrawText::defaultTimings() const {
    // Spaces and line breaks make no glyph and take no time: 12 glyphs give 3000 ms.
    return TIME_PER_GLYPH * countActualCharacters();
}

void DrawText::tracePath(double targetTime, const HandPtr& hand, bool slowMode, int colour) {
    stopDrawing();
    _hand = hand;
    _slowMode = slowMode;
    _frameRate = DrawGlobals::renderFrameRate;
    _targetTime = targetTime;
    _currentChar = 0;
    initForRun();
    for (const TextLines::Glyph& glyph : _glyphs) {
        glyph->properties()->setTextColour(colour);
        glyph->slowMode = slowMode;
    }
    _clock.restart();
    nextCharacter();
}

void DrawText::initForRun() {
    for (const TextLines::Glyph& glyph : _glyphs) {
        glyph->initForRun();
        // An even share as a first estimate, which `timeRemaining` adds up for glyphs not yet
        // started; `startGlyph` replaces it.
        glyph->properties()->setTargetTime(_targetTime / countActualCharacters());
    }
}

DrawImage* DrawText::currentGlyph() const {
    return _currentChar > 0 && _currentChar <= countActualCharacters() ? _glyphs[_currentChar - 1].get()
                                                                       : nullptr;
}

/// A glyph that has no time finishes inside its own `draw`. The loop takes up the next one then, so that a
/// long text does not nest calls without end.
void DrawText::nextCharacter() {
    // Set before the test, so that a call from within `startGlyph` leaves word for the outer loop,
    // which then goes on.
    _nextIsDue = true;
    if (_starting)
        return;
    while (_nextIsDue) {
        // `_nextIsDue` stays set here, so the timeout or a `resume` takes up the same glyph.
        if (!_slowMode && drawStack > MAX_DRAW_STACK) {
            drawStack = 0;
            deferNextCharacter();
            return;
        }
        _nextIsDue = false;
        if (_currentChar >= countActualCharacters()) {
            Debug::log("text is done");
            dispatch(ALL_DONE);
            return;
        }
        startGlyph();
    }
}

void DrawText::deferNextCharacter() {
    _deferral = Clock::setTimeout(DEFERRAL_MS, [this] { nextCharacter(); });
}

void DrawText::startGlyph() {
    // Holds the glyph, as the events of its `draw` could lead to `_glyphs` being emptied.
    const TextLines::Glyph glyph = _glyphs[_currentChar];
    // Must come before the count goes up, or the last glyph would divide by zero.
    const double share = timeShare();
    glyph->properties()->setTargetTime(share);
    ++_currentChar;
    Debug::log(QString(" so target time is %1 and slowmode is %2 and prepared is %3 type is %4")
                   .arg(numberToText(share), Debug::Value(glyph->slowMode).text,
                        Debug::Value(glyph->prepared()).text, glyph->properties()->elementType));
    ++drawStack;
    const QScopedValueRollback starting(_starting, true);
    glyph->draw(_hand, {.notAsText = _currentChar == 1, .fastDraw = share == 0});
}

double DrawText::timeSpent() const {
    // Frame-stepped time comes from the ticks: 50 of them at 25 frames a second are 2000 ms.
    return _slowMode ? countTicksDone() * 1000.0 / _frameRate : _clock.sinceStart();
}

double DrawText::timeShare() const {
    // With 3000 ms for 12 glyphs, 3 of them started and 1200 ms spent, the next one gets 1800 / 9
    // = 200 ms. Lost time is thus spread over the rest, and once none is left the share is 0.
    const double share = (_targetTime - timeSpent()) / (countActualCharacters() - _currentChar);
    return share > 0 ? share : 0;
}

void DrawText::tick(double frameRate) {
    _frameRate = frameRate;
    _currentChar = std::max(_currentChar, 1);
    if (!currentGlyph()) {
        dispatch(ALL_DONE);
        return;
    }
    // The tick may finish this glyph and move `_currentChar` on, so the count below must go to the
    // glyph held here.
    const TextLines::Glyph glyph = _glyphs[_currentChar - 1];
    glyph->tick(frameRate);
    ++glyph->ticksDone;
}

void DrawText::pause() {
    _deferral.cancel();
    if (DrawImage* glyph = currentGlyph())
        glyph->pause();
}

void DrawText::resume() {
    if (DrawImage* glyph = currentGlyph()) {
        // `pause` does not stop the clock, so it is set again from the planned times of the
        // earlier glyphs plus what the current one has used: two of 200 ms and 50 ms give 450 ms.
        double elapsed = glyph->elapsedTime();
        for (int index = 0; index < _currentChar - 1; ++index)
            elapsed += _glyphs[index]->properties()->targetTime();
        _clock.restart(elapsed);
        glyph->resume();
    }
    if (_nextIsDue)
        deferNextCharacter();
}

void DrawText::stopDrawing() {
    _deferral.cancel();
    // Also ends the loop in `nextCharacter` when the `draw` of a glyph leads here.
    _nextIsDue = false;
    for (const TextLines::Glyph& glyph : _glyphs)
        glyph->stopAndRemovePath();
}

double DrawText::elapsedTime() const {
    return currentGlyph() ? timeSpent() : 0;
}

double DrawText::timeRemaining() const {
    double remaining = currentGlyph() ? currentGlyph()->timeRemaining() : 0;
    // `_currentChar` is already the index of the glyph after the current one.
    for (int index = _currentChar; index < countActualCharacters(); ++index)
        remaining += _glyphs[index]->properties()->targetTime();
    return remaining;
}

int DrawText::countTicksDone() const {
    int ticks = 0;
    for (int index = 0; index < std::min(_currentChar, countActualCharacters()); ++index)
        ticks += _glyphs[index]->ticksDone;
    return ticks;
}

} // namespace qm
