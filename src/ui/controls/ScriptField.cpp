/*
 * Builds a wrapping, multi-line input on a paper-coloured box, and fixes its line pitch whatever
 * the typeface's own height.
 */
#include "ui/controls/ScriptField.h"

#include "ui/theme/Entry.h"

namespace qm {

using namespace Theme;

namespace {

constexpr double SIDE_MARGIN = 30;
/// Seven whole lines fit the usual height, whichever typeface is found.
constexpr double LINE_PITCH = 38;

double heightForDevice() {
    if (EnvironmentManager::isIPhone4())
        return 205;
    return EnvironmentManager::isIPhone6() ? 385 : 285;
}

} // namespace

ScriptField::ScriptField() : Symbol({PAGE_WIDTH, heightForDevice()}) {
    setCursor(Cursor::Text);
    fillBox(*this, frame(), HAIRLINE);
    // The paper stops 2 units short of the bottom, so the hairline colour beneath it shows there
    // as a rule.
    fillBox(*this, frame().adjusted(0, 0, 0, -2), PAPER);

    const QRectF box = frame().adjusted(SIDE_MARGIN, 10, -SIDE_MARGIN, -6);
    TextFormat format{.font = SCRIPT_TYPEFACE, .size = BODY.size, .colour = BLACK};
    format.leading = LINE_PITCH - TextField(format, "H").textHeight();
    input = named("script", add<TextField>(format));
    input->setMode(TextField::Mode::Input);
    input->setMultiline(true);
    input->setWordWrap(true);
    input->setMaxChars(MAX_CHARS);
    input->setPlaceholder("Type your script here.");
    input->setPosition(box.topLeft());
    input->setSize(box.width(), box.height());
    _onPress = typeOnPress(*this, *input);
}

} // namespace qm
