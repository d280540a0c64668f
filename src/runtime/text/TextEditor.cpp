/*
 * Turns keys, pointer events and input-method text into selections and edits of a TextField.
 * Typing, pasting, cutting and erasing all go through type, undo and redo through restore, and
 * both end in change, which installs the text, lays it out and dispatches CHANGE. The anchor is
 * the fixed end of the selection and the caret the moving one, both counted in UTF-16 units.
 * select clamps them and resets the state tied to the old caret, so code that wants to keep such
 * state sets it again afterwards.
 */
#include "runtime/text/TextEditor.h"

#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextLayout.h"
#include "runtime/time/Clock.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextBoundaryFinder>

namespace qm {
namespace {

constexpr double BLINK_MS = 530;
/// After so many blinks the caret stays lit, so that an idle app paints nothing.
constexpr int BLINKS = 10;
constexpr size_t UNDO_DEPTH = 200;

/// Line ends become LF, or a blank in a single line; other control characters go.
QString cleaned(QString text, bool multiline) {
    // Has to come first, or the loop would make two line ends out of one CR LF.
    text.replace("\r\n", "\n");
    for (QChar& character : text) {
        if (character == '\r' || character == '\n' || character == QChar::LineSeparator ||
            character == QChar::ParagraphSeparator)
            character = multiline ? '\n' : ' ';
        else if (character == '\t')
            character = ' ';
    }
    return text.removeIf([](QChar each) { return each != '\n' && each.category() == QChar::Other_Control; });
}

// In "one two", position 5 goes back to 4 and on to 7, giving {4, 7}. Position 7 is a boundary
// with nothing after it, so it steps back too. In an empty text the finder returns -1, which the
// two max calls turn into {0, 0}.
std::pair<int, int> wordAround(const QString& text, int position) {
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
    words.setPosition(position);
    if (!words.isAtBoundary() || position == text.size())
        words.toPreviousBoundary();
    const int start = std::max(0, int(words.position()));
    return {start, std::max(start, int(words.toNextBoundary()))};
}

} // namespace

TextEditor::TextEditor(TextField& field)
    : _field(field), _onPress(field.on(TextField::PRESS, this, &TextEditor::press)) {
    textReplaced();
}

void TextEditor::select(int anchor, int caret) {
    const int length = int(_field.text().size());
    // Clamping lets callers pass INT_MAX for the end of the text.
    _anchor = std::clamp(anchor, 0, length);
    _caret = std::clamp(caret, 0, length);
    _column.reset();
    _inWord = false;
    showCaret();
}

void TextEditor::textReplaced() {
    // The snapshots belong to the old text, and undoing must not bring it back.
    _undo.clear();
    _redo.clear();
    _composing.clear();
    select(INT_MAX, INT_MAX);
}

void TextEditor::focusChanged() {
    _composing.clear();
    _field.relayout();
    showCaret();
}

void TextEditor::showCaret() {
    _blink.cancel();
    _caretLit = _field.hasFocus() && _field.mode() == TextField::Mode::Input;
    if (_caretLit) {
        _blink = Clock::setInterval(BLINK_MS, [this, changes = 0]() mutable {
            _caretLit = !_caretLit;
            _field.contentChanged();
            // The caret starts lit and 20 changes are an even number, so it is lit when the timer
            // stops after 10.6 seconds. Every select starts the count again.
            if (++changes == 2 * BLINKS)
                _blink.cancel();
        });
    }
    _field.contentChanged();
}

void TextEditor::press(const PointerEvent& event) {
    if (!_field.hasFocus())
        return;
    // Drops unfinished composing text before the position is measured, because doing so can change
    // the layout. With both texts empty the selection stays.
    inputText({}, {});
    const int position = positionAt(event);
    if (event.clickCount == 1) {
        select(event.shift ? _anchor : position, position);
    } else if (event.clickCount == 2 && !_field.masked()) {
        const auto [start, end] = wordAround(_field.text(), position);
        select(start, end);
    } else {
        // Three clicks select everything, and so do two in a masked field, where selecting a word
        // would give away where it ends.
        select(0, INT_MAX);
    }

    _onDrag =
        _field.stage()->on(TextField::MOVE, [this, clicks = event.clickCount](const PointerEvent& move) {
            // After a double or triple click the first move ends the drag, which keeps the word or
            // the whole text selected. A released button is likewise noticed at the next move.
            if (!move.buttonDown || clicks > 1 || !_field.hasFocus()) {
                _onDrag.cancel();
            } else if (const int reached = positionAt(move); reached != _caret) {
                _field.stage()->cancelTap();
                select(_anchor, reached);
                _field.scrollToCaret();
            }
        });
}

int TextEditor::positionAt(const PointerEvent& event) const {
    // The layout measures from the text's origin, so the point goes from stage to field
    // coordinates and then loses that offset.
    return _field.layout().positionAt(_field.globalToLocal(event.stagePosition) - _field.textOrigin());
}

void TextEditor::keyDown(const KeyEvent& event) {
    const bool control = event.modifiers.testFlag(Qt::ControlModifier);
    // Shortcuts go first, as Shift+Delete means cut and would otherwise erase.
    if (runShortcut(event))
        return;
    if (const std::optional<int> position = destination(event)) {
        // In Qt's numbering Left, Up, Right, Down, PageUp and PageDown follow one another, so this
        // picks Up, Down and the two page keys.
        const bool vertical = event.key >= Qt::Key_Up && event.key != Qt::Key_Right;
        // Read before select, which resets _column and moves the caret. Putting it back afterwards
        // lets the caret cross a short line and return to its old x on a longer one.
        const double column = _column.value_or(_field.layout().caretRect(_caret).x());
        select(event.modifiers.testFlag(Qt::ShiftModifier) ? _anchor : *position, *position);
        if (vertical)
            _column = column;
        _field.scrollToCaret();
    } else if (event.key == Qt::Key_Backspace || event.key == Qt::Key_Delete) {
        erase(event.key == Qt::Key_Delete, control);
    } else if (event.key == Qt::Key_Return || event.key == Qt::Key_Enter) {
        if (_field._multiline)
            type("\n");
        else
            _field.dispatch(TextField::SUBMIT);
    } else if (!control && !event.text.isEmpty() && event.text[0].category() != QChar::Other_Control) {
        type(event.text);
    }
}

std::optional<int> TextEditor::destination(const KeyEvent& event) const {
    const TextLayout& layout = _field.layout();
    const bool control = event.modifiers.testFlag(Qt::ControlModifier);
    const auto sideways = [&](bool forwards) {
        // Without Shift or Control an arrow key collapses a selection to one of its ends: with 2
        // to 5 selected, backwards gives 2 and forwards 5.
        if (_anchor != _caret && !control && !event.modifiers.testFlag(Qt::ShiftModifier))
            return forwards ? selection().second : selection().first;
        return layout.step(_caret, forwards, control);
    };
    const QRectF caret = layout.caretRect(_caret);
    const auto below = [&](double distance) {
        const double y = caret.center().y() + distance;
        // Above the first line the caret goes to the start of the text, below the last to its end;
        // select clamps the INT_MAX.
        if (y < 0 || y > layout.size().height())
            return y < 0 ? 0 : INT_MAX;
        return layout.positionAt({_column.value_or(caret.x()), y});
    };
    const double line = caret.height() + _field.format().leading;

    switch (event.key) {
    // In right-to-left text the left arrow moves forwards.
    case Qt::Key_Left: return sideways(_field.text().isRightToLeft());
    case Qt::Key_Right: return sideways(!_field.text().isRightToLeft());
    case Qt::Key_Up: return below(-line);
    case Qt::Key_Down: return below(line);
    case Qt::Key_PageUp: return below(-_field.boxSize().height());
    case Qt::Key_PageDown: return below(_field.boxSize().height());
    case Qt::Key_Home: return control ? 0 : layout.lineAround(_caret).first;
    case Qt::Key_End: return control ? INT_MAX : layout.lineAround(_caret).second;
    default: return {};
    }
}

bool TextEditor::runShortcut(const KeyEvent& event) {
    const auto is = [&](Qt::KeyboardModifiers modifiers, int key) {
        // The keypad flag is ignored so that its Insert and Delete work too. Other modifiers must
        // match exactly, so Ctrl+Shift+C is no copy.
        return event.key == key && (event.modifiers & ~Qt::KeypadModifier) == modifiers;
    };
    constexpr auto CONTROL = Qt::ControlModifier, SHIFT = Qt::ShiftModifier;
    if (is(CONTROL, Qt::Key_A)) {
        select(0, INT_MAX);
    } else if (is(CONTROL, Qt::Key_C) || is(CONTROL, Qt::Key_Insert)) {
        copy();
    } else if (is(CONTROL, Qt::Key_X) || is(SHIFT, Qt::Key_Delete)) {
        copy();
        // A masked field is not copied, so cutting must not delete what the clipboard never
        // received.
        if (!_field.masked())
            type({});
    } else if (is(CONTROL, Qt::Key_V) || is(SHIFT, Qt::Key_Insert)) {
        if (const QString text = QGuiApplication::clipboard()->text(); !text.isEmpty())
            type(text);
    } else if (is(CONTROL, Qt::Key_Z)) {
        restore(_undo, _redo);
    } else if (is(CONTROL, Qt::Key_Y) || is(CONTROL | SHIFT, Qt::Key_Z)) {
        restore(_redo, _undo);
    } else {
        return false;
    }
    // A recognised shortcut is used up even when it had nothing to do, such as an undo with an
    // empty list.
    return true;
}

void TextEditor::inputText(const QString& committed, const QString& composing) {
    if (_field.mode() != TextField::Mode::Input)
        return;
    if (std::exchange(_composing, composing) != composing)
        _field.relayout();
    // When composing begins, nothing is committed yet, and typing the empty text removes the
    // selection that the composed text replaces.
    if (!committed.isEmpty() || !composing.isEmpty())
        type(committed);
}

void TextEditor::erase(bool forwards, bool byWord) {
    if (_field.mode() != TextField::Mode::Input)
        return;
    // With nothing selected, the anchor moves over one character or word, and the deletion below
    // treats that stretch as the selection.
    if (_anchor == _caret) {
        // The dots of a masked field say nothing of where a surrogate pair is.
        const QString& text = _field.text();
        _anchor = std::min(_field.layout().step(_caret, forwards, byWord), int(text.size()));
        // Backspace after an emoji of two units at 0 and 1 steps from 2 to 1, inside the pair, and
        // is moved on to 0; Delete from 0 is moved on to 2.
        if (_anchor < text.size() && _anchor > 0 && text[_anchor].isLowSurrogate())
            _anchor += forwards ? 1 : -1;
    }
    type({});
}

void TextEditor::copy() const {
    if (!_field.masked() && _anchor != _caret)
        QGuiApplication::clipboard()->setText(_field.selectedText());
}

void TextEditor::type(const QString& text) {
    if (_field.mode() != TextField::Mode::Input)
        return;
    const auto [start, end] = selection();
    QString typed = cleaned(text, _field._multiline);
    // The selection's length is free again: a limit of 10, 8 characters and 3 of them selected
    // leave room for 5. A text already over the limit gives 0, and a limit of 0 means none.
    const qsizetype room = std::max<qsizetype>(0, _field.maxChars() - (_field.text().size() - (end - start)));
    // If the first unit cut off is a low surrogate, its high half goes too, so that no half
    // character remains.
    if (_field.maxChars() > 0 && typed.size() > room)
        typed.truncate(room > 0 && typed[room].isLowSurrogate() ? room - 1 : room);
    // Leaves without an undo step or a CHANGE when nothing would be added or removed.
    if (typed.isEmpty() && start == end)
        return;

    // A run of letters shares one undo step, and the blank after it still belongs to it. Typing
    // "ab c" saves "" before "a" and "ab " before "c", so two undos lead back to empty.
    const bool letter = typed.size() == 1 && !typed[0].isSpace();
    if (!_inWord || typed.size() != 1) {
        if (_undo.size() == UNDO_DEPTH)
            _undo.erase(_undo.begin());
        _undo.push_back({_field.text(), _anchor, _caret});
    }
    // The undone states no longer follow from the text about to be made.
    _redo.clear();
    const int caret = start + int(typed.size());
    change({QString(_field.text()).replace(start, end - start, typed), caret, caret}, letter);
}

void TextEditor::restore(std::vector<Snapshot>& from, std::vector<Snapshot>& to) {
    if (from.empty())
        return;
    to.push_back({_field.text(), _anchor, _caret});
    // Moved out of the list first, because a reference into it would not survive a CHANGE handler
    // that leads to textReplaced.
    const Snapshot snapshot = std::move(from.back());
    from.pop_back();
    change(snapshot, false);
}

void TextEditor::change(const Snapshot& to, bool inWord) {
    _field._text = to.text;
    _field._ranges.clear();
    _field.relayout();
    // Follows the new text and layout, since select clamps to the current length. _inWord is set
    // after it because select clears it.
    select(to.anchor, to.caret);
    _inWord = inWord;
    _field.scrollToCaret();
    // Last, since a handler may do anything to the field.
    _field.dispatch(TextField::CHANGE);
}

} // namespace qm
