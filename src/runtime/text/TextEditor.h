#pragma once

#include "runtime/Subscription.h"
#include "runtime/display/Input.h"

#include <optional>

namespace qm {

class TextField;

/// The caret, the selection and the undo history of a text field, and what mouse and keys do to them.
class TextEditor {
public:
    explicit TextEditor(TextField& field);

    int caret() const { return _caret; }
    /// The start and the end of the selection.
    std::pair<int, int> selection() const { return std::minmax(_anchor, _caret); }
    void select(int anchor, int caret);
    /// What an input method is putting together at the caret; not yet part of the text.
    const QString& composing() const { return _composing; }
    bool caretLit() const { return _caretLit; }

    /// The program has replaced the text.
    void textReplaced();
    void focusChanged();
    void keyDown(const KeyEvent& event);
    void inputText(const QString& committed, const QString& composing);

private:
    struct Snapshot {
        QString text;
        int anchor, caret;
    };

    void press(const PointerEvent& event);
    int positionAt(const PointerEvent& event) const;
    /// Where a key takes the caret, if it is a key for moving.
    std::optional<int> destination(const KeyEvent& event) const;
    bool runShortcut(const KeyEvent& event);
    void erase(bool forwards, bool byWord);
    void copy() const;
    /// Puts `text` in place of the selection, as far as the field allows.
    void type(const QString& text);
    void restore(std::vector<Snapshot>& from, std::vector<Snapshot>& to);
    void change(const Snapshot& to, bool inWord);
    void showCaret();

    TextField& _field;
    int _anchor = 0, _caret = 0;
    /// The x that the caret keeps to while it moves up and down.
    std::optional<double> _column;
    QString _composing;
    std::vector<Snapshot> _undo, _redo;
    /// Whether the last edit was a typed letter, with which the next one is undone together.
    bool _inWord = false;
    bool _caretLit = false;
    Subscription _onPress, _onDrag, _blink;
};

} // namespace qm
