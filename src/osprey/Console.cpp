/*
 * Shows log entries as coloured lines in a panel that follows the pointer while it is pressed. The
 * first two characters of an entry are compared with the registered identifiers; until those are
 * set up, entries appear whole in the default colour. Showing the console puts it on the stage and
 * subscribes to the stage's input, and hiding it undoes both.
 */
#include "osprey/Console.h"

#include "osprey/ConsoleThemeDefault.h"
#include "runtime/display/Stage.h"

namespace qm {
namespace {

using Theme = ConsoleThemeDefault;

constexpr int IDENTIFIER_LENGTH = 2;

TextFormat formatOf(Rgb colour) {
    return {.font = Theme::FONT_TRANSCRIPT, .size = 14, .colour = colour};
}

} // namespace

Console::Console(double height, double width, const QString& /*name*/)
    : _container(add()), _transcript(_container->add<TextField>(formatOf(Theme::COLOUR_DEFAULT_TEXT))) {
    // This flag is also the shown state that `toggleShow` flips.
    _container->setVisible(false);
    _container->setPointerEnabled(false);

    _transcript->setSize(width, height);
    _transcript->setMultiline(true);
    _transcript->setWordWrap(true);
    pushToTranscript("<[Osprey - The Developer Console by Orvelle]>");

    graphics().beginFill(Theme::COLOUR_BACKGROUND, Theme::COLOUR_BACKGROUND_ALPHA);
    graphics().drawRect(0, 0, width, height);
    graphics().endFill();
}

void Console::pushToTranscript(const QString& entry) {
    const auto kind = std::ranges::find(_kinds, entry.left(IDENTIFIER_LENGTH), &Kind::identifier);
    const bool known = kind != _kinds.end();
    // With "2:" registered, "2:low" becomes a line break and "low", a range of four characters in
    // the warning colour.
    const QString line = '\n' + (known ? entry.mid(IDENTIFIER_LENGTH) : entry);

    // Taken before the text is appended, so that the range begins at the new line.
    const auto start = static_cast<int>(_transcript->text().size());
    _transcript->appendText(line);
    _transcript->addRange(
        {start, static_cast<int>(line.size()), formatOf(known ? kind->colour : Theme::COLOUR_DEFAULT_TEXT)});
    _transcript->scrollToEnd();
}

void Console::setupMessageTypeIdentifiers(const QString& log, const QString& warning, const QString& error) {
    _kinds = {
        {log, Theme::COLOUR_LOG_TEXT}, {warning, Theme::COLOUR_WARN_TEXT}, {error, Theme::COLOUR_ERROR_TEXT}};
}

void Console::toggleShow(Stage& stage) {
    _container->setVisible(!_container->visible());
    if (!_container->visible()) {
        // Otherwise a press on the stage would still start a drag of the hidden console.
        _stageInput.clear();
        _drag.cancel();
        removeFromParent();
        return;
    }
    stage.addChild(shared_from_this());
    _stageInput += stage.on(PRESS, [this] { _drag = on(MOVE, this, &Console::followPointer); });
    _stageInput += stage.on(RELEASE, [this] { _drag.cancel(); });
    _stageInput += stage.on(Stage::POINTER_LEAVE, [this] { _drag.cancel(); });
}

void Console::followPointer(const PointerEvent& event) {
    // Centres the panel on the pointer: at 500 by 500, a pointer at (300, 400) puts the corner at
    // (50, 150).
    setPosition(event.stagePosition - QPointF(width(), height()) / 2);
}

} // namespace qm
