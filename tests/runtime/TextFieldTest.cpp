/*
 * Sends keys, pointer events and composed input through the stage to a text field, then checks its
 * text, selection, scrolling and painted pixels. The fixture's tap gives the field focus, without
 * which typed keys would not reach it. Undo steps, clipboard and caret carry over from one key to
 * the next within a test, so the order of the keys matters.
 */
#include "runtime/text/TextField.h"

#include "runtime/formats/Images.h"
#include "support/DisplayTest.h"

namespace qm {
namespace {

constexpr auto CONTROL = Qt::ControlModifier, SHIFT = Qt::ShiftModifier;

class TextFields : public DisplayTest {
public:
    TextFields() {
        field->setSize(200, 60);
        field->setMode(TextField::Mode::Input);
        stage->tap({5, 5});
    }

    void type(const QString& text) {
        // Qt's key codes for Latin letters equal their capitals, so the code is taken from the
        // upper case and the text keeps its own case.
        for (const QChar character : text)
            stage->keyDown({character.toUpper().unicode(), {}, character});
    }
    void key(int key, Qt::KeyboardModifiers modifiers = {}) { stage->keyDown({key, modifiers}); }
    // One pixel inside the left edge of the character, so a press there puts the caret before it
    // and not after.
    QPointF before(int index) const { return field->characterBounds(index).topLeft() + QPointF(1, 10); }

    std::shared_ptr<TextField> field = stage->add<TextField>(TextFormat{.font = "Lato", .size = 20});
};

TEST_F(TextFields, KeysEditSelectAndUndoByWords) {
    type("one two three");
    key(Qt::Key_Left, CONTROL | SHIFT);
    key(Qt::Key_X, CONTROL);
    key(Qt::Key_Home);
    key(Qt::Key_V, CONTROL);
    EXPECT_EQ(field->text(), "threeone two ");
    // The undo steps take back the paste, then the cut, then the typing of the last word only.
    for (const char* earlier : {"one two ", "one two three", "one two "}) {
        key(Qt::Key_Z, CONTROL);
        EXPECT_EQ(field->text(), earlier);
    }
    // Redo brings "three" back, the word delete removes it, and the plain one takes the space left
    // behind.
    key(Qt::Key_Y, CONTROL);
    key(Qt::Key_Backspace, CONTROL);
    key(Qt::Key_Backspace);
    EXPECT_EQ(field->text(), "one two");
}

TEST_F(TextFields, TheMouseSetsTheCaretAndSelects) {
    field->setText("one two three");
    // Characters 2 to 5 of "one two three" lie between the two points: "e tw".
    stage->pointerDown(before(2));
    stage->pointerMove(before(6));
    stage->pointerUp(before(6));
    EXPECT_EQ(field->selectedText(), "e tw");
    // The 2 makes this a double press, which selects the word around it.
    stage->pointerDown(before(5), 2);
    EXPECT_EQ(field->selectedText(), "two");

    bool left = false;
    const Subscription onLeaving = field->on(TextField::FOCUS_OUT, [&] { left = true; });
    stage->tap({100, 150});
    type("x");
    EXPECT_TRUE(left);
    EXPECT_EQ(field->text(), "one two three");
}

TEST_F(TextFields, EnteredTextIsCleanedAndCutBetweenCharacters) {
    field->setMaxChars(6);
    // The line break becomes one space and the control character vanishes. "a b" takes 3 of the 6
    // places and each emoji 2, so the second would be cut in half and is left out whole.
    stage->inputText(QString("a\r\nb\x07") + "😀😀");
    EXPECT_EQ(field->text(), "a b😀");
    key(Qt::Key_Backspace);
    field->setMultiline(true);
    key(Qt::Key_Return);
    type("cdef");
    EXPECT_EQ(field->text(), "a b\ncd");
}

TEST_F(TextFields, ComposedTextShowsButCountsOnlyOnceCommitted) {
    // The first argument is committed text, the second what is still being composed.
    stage->inputText({}, "にほ");
    EXPECT_EQ(field->text(), "");
    EXPECT_GT(field->textWidth(), 0);
    stage->inputText("日本");
    EXPECT_EQ(field->text(), "日本");
}

TEST_F(TextFields, MaskedTextCannotBeCopiedAndReadOnlyTextCannotBeChanged) {
    field->setMode(TextField::Mode::Selectable);
    field->setText("public");
    key(Qt::Key_A, CONTROL);
    // Cutting from a read-only field still copies "public", which the end of this test relies on.
    key(Qt::Key_X, CONTROL);
    type("x");
    EXPECT_EQ(field->text(), "public");

    field->setMode(TextField::Mode::Input);
    field->setMasked(true);
    field->setText("iiiiii");
    const QImage narrowLetters = stage->snapshot();
    field->setText("secret");
    // Six narrow letters and six others look the same, so a masked field does not give its letters
    // away by their widths.
    EXPECT_EQ(stage->snapshot(), narrowLetters);
    key(Qt::Key_A, CONTROL);
    key(Qt::Key_C, CONTROL);
    key(Qt::Key_V, CONTROL);
    // The paste replaced "secret" with what the clipboard still held, so the copy just before it
    // put nothing there.
    EXPECT_EQ(field->text(), "public");
}

TEST_F(TextFields, WrappedTextScrollsToTheCaretAndIsClipped) {
    field->setWordWrap(true);
    type(QString("some words ").repeated(12));
    EXPECT_GT(field->numLines(), 5);
    EXPECT_TRUE(QRectF(0, 0, 200, 60).contains(field->caretRect().center()));
    key(Qt::Key_Home, CONTROL);
    EXPECT_EQ(field->scrollY(), 0);
    key(Qt::Key_Down);
    // Text starts 2 pixels inside the field, and the caret is now one line further down.
    EXPECT_EQ(field->caretRect().topLeft(), QPointF(2, 2 + field->lineMetrics(0).height));

    EXPECT_TRUE(stage->snapshot().copy(0, 60, 200, 140) == *Images::create(200, 140, 0xFFFFFFFF));
}

TEST_F(TextFields, TheCaretStopsBlinkingWhenLeftAlone) {
    const QImage lit = stage->snapshot();
    clock.advance(600);
    EXPECT_NE(stage->snapshot(), lit);
    clock.advance(15'000);
    // Lit again and without a pending timer, so an idle field causes no more repainting.
    EXPECT_EQ(stage->snapshot(), lit);
    EXPECT_TRUE(clock.idle());
}

TEST_F(TextFields, LabelsFitTheirTextOrCutItWithAnEllipsis) {
    const TextFormat format = field->format();
    const QString text = "A sentence that is far too long for its box";
    TextField label(format, text), scaled({.font = format.font, .size = 2.5}, text);
    label.setAutoSize(true);
    // The 4 are the 2 pixels of margin on both sides.
    EXPECT_EQ(label.width(), label.textWidth() + 4);
    EXPECT_NEAR(scaled.textWidth() * 8, label.textWidth(), 3);

    label.setAutoSize(false);
    label.setEllipsis(true);
    label.setSize(120, 60);
    // 120 less the margins leaves 116. The lower bound makes sure that the text is not cut much
    // earlier than needed.
    EXPECT_THAT(label.textWidth(), testing::AllOf(testing::Gt(90), testing::Le(116)));
    label.setWordWrap(true);
    EXPECT_EQ(label.numLines(), 2);
    EXPECT_EQ(label.text(), text);
}

TEST_F(TextFields, OnlyATapOnALinkRaisesIt) {
    field->setMode(TextField::Mode::Label);
    field->setText("a <b> link");
    // The "<b>" stays plain text, so "link" begins at character 6.
    field->addRange({6, 4, field->format(), "target"});
    QStringList links;
    const Subscription onLink = field->on(TextField::LINK, [&](const QString& link) { links << link; });
    // Beside the link, right of the text, below the link, and only then on it.
    for (const QPointF point : {before(3), QPointF(190, 10), QPointF(before(7).x(), 50), before(7)})
        stage->tap(point);
    EXPECT_EQ(links, QStringList{"target"});
    EXPECT_EQ(stage->cursor(), Cursor::Pointing);
}

} // namespace
} // namespace qm
