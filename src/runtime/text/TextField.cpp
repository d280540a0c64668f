/*
 * Keeps a field's text, look and box settings, and derives what is measured or painted from one
 * cached layout. A setter that affects the layout drops it through relayout(), and layout() builds
 * it again when next asked, so even boxSize() or clampedScroll() can set off that work. Scroll
 * offsets are stored as given and limited when read. The editor is created once the mode leaves
 * Label and then stays; caret, selection and composing text come from it.
 */
#include "runtime/text/TextField.h"

#include "runtime/display/Stage.h"
#include "runtime/display/paint/Renderer.h"
#include "runtime/text/TextEditor.h"
#include "runtime/text/TextLayout.h"

namespace qm {
namespace {

constexpr double CARET_WIDTH = 2;
constexpr double PLACEHOLDER_OPACITY = 0.72;
constexpr QChar MASK_DOT(0x2022);

// CRLF has to go first: replacing lone returns first would turn "a\r\nb" into two line breaks.
QString withLineFeeds(QString text) {
    return text.replace("\r\n", "\n").replace('\r', '\n');
}

/// Shows along the box's right edge which share of the text is in view, and which lies above it.
void paintScrollMark(QPainter& painter, QSizeF box, double shown, double above) {
    // With text 400 high, 100 of it in view and 200 scrolled past, `shown` is 0.25 and `above`
    // 0.5, so the mark runs from half to three quarters of the box's height.
    constexpr double WIDTH = 4;
    painter.fillRect(QRectF(box.width() - WIDTH, above * box.height(), WIDTH, shown * box.height()),
                     QColor(0, 0, 0, 70));
}

} // namespace

TextField::TextField(const TextFormat& format, const QString& text)
    : _text(withLineFeeds(text)), _format(format) {
    _input += on(WHEEL, this, &TextField::turnWheel);
    _input += on(TAP, [this](const PointerEvent& event) {
        // A copy, since the handler may replace the ranges.
        if (const TextRange* range = linkAt(globalToLocal(event.stagePosition)))
            dispatch(LINK, QString(range->link));
    });
}

// Defined here because the header only forward-declares TextEditor and TextLayout, and the
// unique_ptr members need the complete types to delete them.
TextField::~TextField() = default;

template <class Value>
void TextField::setAndRelayout(Value& member, const Value& value) {
    if (std::exchange(member, value) != value)
        relayout();
}

void TextField::setText(const QString& text) {
    // Equal text still goes through when there are ranges, since these must be dropped.
    if (text == _text && _ranges.empty())
        return;
    _text = withLineFeeds(text);
    _ranges.clear();
    _scroll = {};
    relayout();
    if (_editor)
        _editor->textReplaced();
}

void TextField::appendText(const QString& text) {
    _text += withLineFeeds(text);
    relayout();
}

void TextField::setFormat(const TextFormat& format) {
    setAndRelayout(_format, format);
}

void TextField::addRange(const TextRange& range) {
    _ranges.push_back(range);
    relayout();
}

void TextField::setPlaceholder(const QString& text) {
    setAndRelayout(_placeholder, text);
}

double TextField::width() const {
    return boxSize().width() * std::abs(scaleX());
}

double TextField::height() const {
    return boxSize().height() * std::abs(scaleY());
}

void TextField::setWidth(double width) {
    setSize(width, _size.height());
}

void TextField::setHeight(double height) {
    setSize(_size.width(), height);
}

void TextField::setSize(double width, double height) {
    setAndRelayout(_size, QSizeF(std::max(0.0, width), std::max(0.0, height)));
}

void TextField::setAutoSize(bool autoSize) {
    setAndRelayout(_autoSize, autoSize);
}

void TextField::setWordWrap(bool wrap) {
    setAndRelayout(_wordWrap, wrap);
}

void TextField::setEllipsis(bool ellipsis) {
    setAndRelayout(_ellipsis, ellipsis);
}

void TextField::setMasked(bool masked) {
    setAndRelayout(_masked, masked);
}

void TextField::setMode(Mode mode) {
    if (mode == Mode::Label && hasFocus())
        stage()->setFocus(nullptr);
    _mode = mode;
    if (_editor)
        _editor->focusChanged();
    else if (mode != Mode::Label)
        _editor = std::make_unique<TextEditor>(*this);
}

double TextField::textWidth() const {
    // A placeholder counts as no width here, though textHeight() and numLines() do measure it.
    return showsPlaceholder() ? 0 : layout().size().width();
}

double TextField::textHeight() const {
    return layout().size().height();
}

int TextField::numLines() const {
    return layout().lineCount();
}

LineMetrics TextField::lineMetrics(int line) const {
    LineMetrics metrics = layout().lineMetrics(line);
    metrics.x += textOrigin().x();
    return metrics;
}

QRectF TextField::characterBounds(int index) const {
    return layout().characterRect(index).translated(textOrigin());
}

double TextField::scrollY() const {
    return clampedScroll().y();
}

void TextField::setScrollY(double y) {
    _scroll.setY(y);
    contentChanged();
}

void TextField::scrollToEnd() {
    // The huge offset stays stored and clampedScroll() cuts it down at each read, so text appended
    // later is followed too, until the scroll is set again.
    setScrollY(std::numeric_limits<double>::max());
}

void TextField::scrollToCaret() {
    const QRectF caret = caretRect().translated(-textOrigin());
    const QPointF scroll = clampedScroll();
    // Moves only as far as it takes to bring the caret in. With 96 units in view, no scroll and a
    // caret from 150 to 152, x becomes 152 - 96 = 56. The outer min() lets the caret's left and
    // top edges win when the area is smaller than the caret.
    _scroll = {std::min(std::max(scroll.x(), caret.right() - textArea().width()), caret.left()),
               std::min(std::max(scroll.y(), caret.bottom() - textArea().height()), caret.top())};
    contentChanged();
}

void TextField::turnWheel(const PointerEvent& event) {
    if (_mode == Mode::Label)
        return;
    const double before = scrollY();
    setScrollY(before + event.wheelDelta);
    // At either end of the text the wheel goes on to scroll the page.
    if (scrollY() != before)
        event.stopPropagation();
}

bool TextField::hasFocus() const {
    return stage() && stage()->focus() == this;
}

void TextField::focusChanged() {
    // Used without a check, so the focus may only go to a field that already has an editor.
    _editor->focusChanged();
    if (!hasFocus())
        _scroll.setX(0);
    dispatch(hasFocus() ? FOCUS_IN : FOCUS_OUT);
}

int TextField::caretIndex() const {
    return _editor ? _editor->caret() : 0;
}

QString TextField::selectedText() const {
    const auto [start, end] = _editor ? _editor->selection() : std::pair(0, 0);
    return _text.mid(start, end - start);
}

void TextField::setSelection(int anchor, int caret) {
    if (!_editor)
        return;
    _editor->select(anchor, caret);
    if (hasFocus())
        scrollToCaret();
}

QRectF TextField::caretRect() const {
    const int position = _editor ? _editor->caret() + int(_editor->composing().size()) : 0;
    return layout().caretRect(position).adjusted(0, 0, CARET_WIDTH, 0).translated(textOrigin());
}

Cursor TextField::cursorAt(QPointF point) const {
    if (linkAt(point))
        return Cursor::Pointing;
    return _mode == Mode::Label ? DisplayObject::cursorAt(point) : Cursor::Text;
}

const TextRange* TextField::linkAt(QPointF point) const {
    const int index = _ranges.empty() ? -1 : layout().characterAt(point - textOrigin());
    // Backwards, so that the later of two overlapping links wins; a later range without a link
    // does not hide one beneath it. Start 3 and length 2 cover characters 3 and 4.
    for (auto range = _ranges.rbegin(); range != _ranges.rend(); ++range) {
        if (!range->link.isEmpty() && index >= range->start && index < range->start + range->length)
            return &*range;
    }
    return nullptr;
}

bool TextField::showsPlaceholder() const {
    return _text.isEmpty() && (!_editor || _editor->composing().isEmpty());
}

const TextLayout& TextField::layout() const {
    if (_layout)
        return *_layout;

    QString shown = _text;
    std::vector<TextRange> ranges = _ranges;
    if (_editor && !_editor->composing().isEmpty()) {
        shown.insert(_editor->caret(), _editor->composing());
        // The field's own ranges count positions in `_text`, which the inserted composing text
        // shifts, so they give way to one underlined range.
        ranges = {{_editor->caret(), int(_editor->composing().size()), _format}};
        ranges[0].format.underline = true;
    }
    // One dot for each UTF-16 unit, composing text included, so positions still match; line feeds
    // become dots as well.
    if (_masked)
        shown.fill(MASK_DOT);

    TextLayout::Box box{.wrap = _wordWrap};
    // Reads `_size` because boxSize() calls layout() when the field sizes itself, which would
    // recurse. An unwrapped auto-sized field leaves the width open.
    if (_wordWrap || !_autoSize)
        box.width = _size.width() - 2 * MARGIN;
    if (_ellipsis && !_autoSize && !hasFocus())
        box.elideBelow = _size.height() - 2 * MARGIN;
    _layout = std::make_unique<TextLayout>(showsPlaceholder() ? _placeholder : shown, _format, ranges, box);
    return *_layout;
}

void TextField::relayout() {
    _layout.reset();
    contentChanged();
}

QSizeF TextField::boxSize() const {
    if (!_autoSize)
        return _size;
    const QSizeF fitted = layout().size() + QSizeF(2 * MARGIN, 2 * MARGIN);
    return {_wordWrap ? _size.width() : fitted.width(), fitted.height()};
}

QSizeF TextField::textArea() const {
    return boxSize() - QSizeF(2 * MARGIN, 2 * MARGIN);
}

QPointF TextField::textOrigin() const {
    return QPointF(MARGIN, MARGIN) - clampedScroll();
}

QPointF TextField::clampedScroll() const {
    const QSizeF excess = layout().size() - textArea();
    const double limitX = _wordWrap || _autoSize ? 0 : excess.width() + CARET_WIDTH;
    // A single line does not scroll vertically, even if it is taller than the box.
    const double limitY = layout().lineCount() > 1 ? excess.height() : 0;
    // The limits are negative where the text is smaller than the area; applying 0 last turns that
    // into no scroll.
    return {std::max(0.0, std::min(_scroll.x(), limitX)), std::max(0.0, std::min(_scroll.y(), limitY))};
}

std::optional<QRectF> TextField::measure() const {
    return QRectF({}, boxSize());
}

std::optional<QRectF> TextField::measurePainted(const std::optional<QRectF>& measured) const {
    // Italics and accents stand out of their lines.
    return Geometry::grown(*measured, _format.size / 4, _format.size / 4);
}

void TextField::paint(Renderer& renderer) const {
    const TextLayout& text = layout();
    const QPointF origin = textOrigin();
    QPainter& painter = renderer.painter();
    painter.save();
    // Clips only text that runs past the box or is scrolled, so the overhang of text that fits
    // stays whole.
    if (text.size().width() > boxSize().width() - MARGIN ||
        text.size().height() > boxSize().height() - MARGIN || !clampedScroll().isNull())
        painter.setClipRect(QRectF({}, boxSize()), Qt::IntersectClip);
    // Comes before the translation, since caretRect() already contains the origin, and before the
    // opacity, so that a placeholder does not pale the caret.
    if (_editor && _editor->caretLit())
        painter.fillRect(caretRect(), QColor::fromRgb(_format.colour));
    if (showsPlaceholder())
        painter.setOpacity(painter.opacity() * PLACEHOLDER_OPACITY);
    painter.translate(origin);
    text.paint(painter, (renderer.visibleRect() & QRectF({}, boxSize())).translated(-origin),
               hasFocus() ? _editor->selection() : std::pair(0, 0));
    painter.restore();
    // Follows restore(), because the mark is placed in box coordinates and must not take on the
    // placeholder's opacity.
    if (_editor && text.lineCount() > 1 && text.size().height() > textArea().height())
        paintScrollMark(painter, boxSize(), textArea().height() / text.size().height(),
                        clampedScroll().y() / text.size().height());
}

} // namespace qm
