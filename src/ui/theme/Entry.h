#pragma once

#include "ui/theme/Symbol.h"

namespace qm {

/// One line of input in a box. A press anywhere in the box starts the typing. Its owner draws the box.
class Entry : public Symbol {
public:
    /// `roomOnRight` is kept free of text.
    Entry(const QRectF& box, Theme::TextStyle style, double roomOnRight = 0);

    TextFieldPtr fieldEntry;

private:
    Subscription _onPress;
};

/// Gives the field the keys, with the caret after its text.
void startTyping(TextField& field);
/// Makes a press on the rest of a box start the typing in the field that it holds.
Subscription typeOnPress(Sprite& box, TextField& field);

} // namespace qm
