/*
 * Builds an input line whose whole box can be pressed: the constructor lays a touch area under the
 * field, and a press on the box gives the field focus.
 */
#include "ui/theme/Entry.h"

#include "runtime/display/Stage.h"

namespace qm {

Entry::Entry(const QRectF& box, Theme::TextStyle style, double roomOnRight) : Symbol(box.size()) {
    setPosition(box.topLeft());
    setCursor(Cursor::Text);
    drawTouchArea(*this, frame());

    const QRectF textBox = frame().adjusted(Theme::SPACE_M, 0, -Theme::SPACE_M - roomOnRight, 0);
    fieldEntry = named("fieldEntry", addLabel(*this, {}, style, textBox));
    fieldEntry->setMode(TextField::Mode::Input);
    _onPress = typeOnPress(*this, *fieldEntry);
}

Subscription typeOnPress(Sprite& box, TextField& field) {
    // The field is captured by reference, so it must outlive the subscription. A press on the
    // field itself does not force the caret to the end.
    return box.on(DisplayObject::PRESS, [&field](const PointerEvent& press) {
        if (press.target != &field)
            startTyping(field);
    });
}

void startTyping(TextField& field) {
    if (!field.stage())
        return;
    field.stage()->setFocus(&field);
    const int end = int(field.text().size());
    field.setSelection(end, end);
}

} // namespace qm
