#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/text/TextFormat.h"

namespace qm {

class TextEditor;
class TextLayout;

/// A box of plain text: a label, a selectable text or an entry field. The text is never read as markup,
/// its lines end in LF, and it is laid out only when it is painted or measured.
class TextField : public DisplayObject {
public:
    /// `Label` takes no focus; `Selectable` can be selected and copied; `Input` can be edited too.
    enum class Mode { Label, Selectable, Input };

    /// The space between the box and the text, on every side.
    static constexpr double MARGIN = 2;

    /// The user changed the text.
    static constexpr Event<> CHANGE{"change"};
    static constexpr Event<> FOCUS_IN{"focusIn"};
    static constexpr Event<> FOCUS_OUT{"focusOut"};
    /// Return was pressed in a single-line field.
    static constexpr Event<> SUBMIT{"submit"};
    /// A link range was tapped; the payload is its `link`.
    static constexpr Event<QString> LINK{"link"};

    /// A single-line label of 100 by 100.
    explicit TextField(const TextFormat& format = {}, const QString& text = {});
    ~TextField() override;

    const QString& text() const { return _text; }
    /// Drops the ranges and the undo history, and raises no event.
    void setText(const QString& text);
    void appendText(const QString& text);

    const TextFormat& format() const { return _format; }
    void setFormat(const TextFormat& format);
    const std::vector<TextRange>& ranges() const { return _ranges; }
    /// A later range wins where two overlap. Editing drops them all.
    void addRange(const TextRange& range);
    /// Shown, paler, while the text is empty.
    void setPlaceholder(const QString& text);

    /// The size of the box; setting it does not scale the text.
    double width() const override;
    double height() const override;
    void setWidth(double width) override;
    void setHeight(double height) override;
    void setSize(double width, double height);
    /// The box follows the text: in height, and also in width unless the text wraps.
    void setAutoSize(bool autoSize);
    void setWordWrap(bool wrap);
    /// Whether the user may enter line breaks.
    void setMultiline(bool multiline) { _multiline = multiline; }
    /// Text that does not fit the box ends in an ellipsis, except while the field has the focus.
    void setEllipsis(bool ellipsis);

    Mode mode() const { return _mode; }
    void setMode(Mode mode);
    /// The most UTF-16 units that the user can enter; 0 for no limit.
    int maxChars() const { return _maxChars; }
    void setMaxChars(int count) { _maxChars = count; }
    /// Shows dots, and never lets the text be copied.
    bool masked() const { return _masked; }
    void setMasked(bool masked);

    /// The extent of the text itself, without the margin.
    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    LineMetrics lineMetrics(int line) const;
    /// The box of one character, in the field's coordinates.
    QRectF characterBounds(int index) const;

    /// How far the text is scrolled up, in units.
    double scrollY() const;
    void setScrollY(double y);
    /// Takes effect when the text is next laid out.
    void scrollToEnd();

    bool hasFocus() const;
    int caretIndex() const;
    QString selectedText() const;
    void setSelection(int anchor, int caret);
    /// In the field's coordinates; an input method puts its window beside it.
    QRectF caretRect() const;

    Cursor cursorAt(QPointF point) const override;

protected:
    std::optional<QRectF> measure() const override;
    std::optional<QRectF> measurePainted(const std::optional<QRectF>& measured) const override;
    void paint(Renderer& renderer) const override;

private:
    friend class Stage;
    friend class TextEditor;

    const TextLayout& layout() const;
    void relayout();
    template <class Value>
    void setAndRelayout(Value& member, const Value& value);
    bool showsPlaceholder() const;
    void focusChanged();
    void scrollToCaret();
    void turnWheel(const PointerEvent& event);
    QSizeF boxSize() const;
    /// The box without its margin.
    QSizeF textArea() const;
    /// Where the text's top-left corner lies in the box.
    QPointF textOrigin() const;
    QPointF clampedScroll() const;
    const TextRange* linkAt(QPointF point) const;

    QString _text, _placeholder;
    TextFormat _format;
    std::vector<TextRange> _ranges;
    QSizeF _size{100, 100};
    QPointF _scroll;
    Mode _mode = Mode::Label;
    int _maxChars = 0;
    bool _autoSize = false, _wordWrap = false, _multiline = false, _ellipsis = false, _masked = false;
    mutable std::unique_ptr<TextLayout> _layout;
    /// Null until the field is more than a label.
    std::unique_ptr<TextEditor> _editor;
    Subscriptions _input;
};

} // namespace qm
