/*
 * Breaks text into lines with a QTextLayout and answers questions about the positions, lines and
 * points in it. Building sets fonts and formats, then breaks and aligns the lines, and last
 * shortens text that overflows; queries and painting rely on that finished state. Inside, lengths
 * are in layout units, which `_scale` turns into the field's units, so results are multiplied by
 * it and arguments divided.
 */
#include "runtime/text/TextLayout.h"

#include <QFontMetricsF>
#include <QPainter>

namespace qm {
namespace {

/// Sizes that are fractional or outside this range are laid out at `SCALED_SIZE`, and scaled.
constexpr double MIN_PLAIN_SIZE = 8;
constexpr double MAX_PLAIN_SIZE = 200;
constexpr double SCALED_SIZE = 64;
/// The layout counts in fixed-point numbers, which end not far above this.
constexpr double MAX_LENGTH = 4e6;
constexpr QRgb SELECTION_COLOUR = 0x553D8FE0;

// Unlike std::clamp, this turns NaN into `low`, because the first comparison fails.
double within(double value, double low, double high) {
    return value > low ? std::min(value, high) : low;
}

// A size of 12 is plain and gives 1; 10.5 gives 10.5 / 64, so that fontOf() asks for 64 pixels and
// the result is scaled down.
double scaleFor(double size) {
    const bool plain = size == std::floor(size) && size >= MIN_PLAIN_SIZE && size <= MAX_PLAIN_SIZE;
    return plain ? 1 : within(size, 1e-3, 1e6) / SCALED_SIZE;
}

QFont fontOf(const TextFormat& format, double scale, double letterSpacing) {
    QFont font(format.font);
    // QFont takes whole pixels above 0. Ranges share the field's scale, so a range of 14.3 in a
    // field of 12 is set at 14.
    font.setPixelSize(qRound(within(format.size / scale, 1, 1000)));
    font.setBold(format.bold);
    font.setItalic(format.italic);
    font.setUnderline(format.underline);
    if (letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, within(letterSpacing / scale, -1000, 1000));
    // Hinting would give the letters other widths at every scale.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

} // namespace

// `_layout` is built with `_scale`, so the class must declare `_scale` first. QTextLayout breaks
// lines at the line separator, not at a line feed; swapping one unit for one keeps positions
// valid.
TextLayout::TextLayout(QString text, const TextFormat& format, const std::vector<TextRange>& ranges,
                       const Box& box)
    : _format(format), _scale(scaleFor(format.size)),
      _layout(text.replace('\n', QChar::LineSeparator), fontOf(format, _scale, format.letterSpacing)) {
    // Left for every alignment, as breakLines() aligns by hand: unwrapped lines are MAX_LENGTH
    // wide, and Qt would align within that.
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setUseDesignMetrics(true);
    option.setWrapMode(box.wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
    _layout.setTextOption(option);
    _layout.setCacheEnabled(true);

    QList<QTextLayout::FormatRange> formats;
    for (const TextRange& range : ranges) {
        QTextCharFormat look;
        look.setFont(fontOf(range.format, _scale, format.letterSpacing));
        look.setForeground(QColor::fromRgb(range.format.colour));
        formats.append({range.start, range.length, look});
    }
    _layout.setFormats(formats);

    breakLines(box);
    if (box.elideBelow && box.width)
        elide(box);
}

void TextLayout::breakLines(const Box& box) {
    const double boxWidth = within(box.width.value_or(MAX_LENGTH) / _scale, 0, MAX_LENGTH);
    const double leading = within(_format.leading / _scale, -1000, 1000);
    _size = {0, 0};
    _layout.beginLayout();
    // Leading goes between lines only: three lines of 14 with a leading of 3 start at 0, 17 and
    // 34, and the total is 48. Empty text still gets one line.
    for (double y = 0; y < MAX_LENGTH; y = _size.height() + leading) {
        QTextLine line = _layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(box.wrap ? boxWidth : MAX_LENGTH);
        line.setPosition({0, y});
        _size = {std::max(_size.width(), line.naturalTextWidth()), y + line.height()};
    }
    _layout.endLayout();

    // Relies on the order of TextAlign: left 0, centre 0.5, right 1. In a box of 96 a line of 60
    // moves by 18 when centred and by 36 at the right. This waits for all lines, since without a
    // box width the widest one is the measure.
    const double share = static_cast<int>(_format.align) / 2.0;
    for (int index = 0; index < lineCount() && share > 0; ++index) {
        QTextLine line = _layout.lineAt(index);
        const double spare = (box.width ? boxWidth : _size.width()) - line.naturalTextWidth();
        line.setPosition({std::max(0.0, spare * share), line.y()});
    }
}

void TextLayout::elide(const Box& box) {
    const double width = within(*box.width / _scale, 0, MAX_LENGTH);
    int last = 0;
    // Goes down to the last line that fits the height, but stops at one that is too wide. The
    // first line is kept even if the box is too low for it.
    while (last + 1 < lineCount() && _layout.lineAt(last).naturalTextWidth() <= width &&
           _layout.lineAt(last + 1).rect().bottom() * _scale <= *box.elideBelow + 0.5)
        ++last;
    const QTextLine line = _layout.lineAt(last);
    if (last + 1 == lineCount() && line.naturalTextWidth() <= width)
        return;

    const QChar ellipsis(0x2026);
    const double room = width - QFontMetricsF(_layout.font()).horizontalAdvance(ellipsis) - 1;
    const auto widthUpTo = [&](int end) {
        return std::abs(line.cursorToX(end) - line.cursorToX(line.textStart()));
    };
    int end = line.textStart();
    // Steps by whole characters, so that a surrogate pair is not split.
    while (end < lastPositionOn(line) && widthUpTo(step(end, true, false)) <= room)
        end = step(end, true, false);
    QString text = _layout.text().left(end);
    while (text.size() > line.textStart() && text.back().isSpace())
        text.chop(1);
    // Replaces the text that `line` describes, so `line` must not be used after this.
    _layout.setText(text + ellipsis);
    breakLines(box);
}

LineMetrics TextLayout::lineMetrics(int line) const {
    const QTextLine found = _layout.lineAt(std::clamp(line, 0, lineCount() - 1));
    return {found.x() * _scale, found.naturalTextWidth() * _scale, found.height() * _scale + _format.leading,
            found.ascent() * _scale, found.descent() * _scale};
}

QRectF TextLayout::caretRect(int position) const {
    const QTextLine line = lineOf(position);
    return {line.cursorToX(position) * _scale, line.y() * _scale, 0, line.height() * _scale};
}

QRectF TextLayout::characterRect(int position) const {
    QRectF rect = caretRect(position);
    // In right-to-left text the trailing edge lies left of the leading one, and normalized() swaps
    // them.
    rect.setRight(lineOf(position).cursorToX(position, QTextLine::Trailing) * _scale);
    return rect.normalized();
}

int TextLayout::positionAt(QPointF point) const {
    const QTextLine line = lineAt(point.y());
    return std::min(line.xToCursor(within(point.x() / _scale, -1, MAX_LENGTH)), lastPositionOn(line));
}

int TextLayout::characterAt(QPointF point) const {
    const QTextLine line = lineAt(point.y());
    // Half the leading belongs to either line, as in lineAt(), so a link over several lines has no
    // dead strip between them.
    const double gap = std::max(0.0, _format.leading / _scale / 2);
    if (!line.naturalTextRect().adjusted(0, -gap, 0, gap).contains(point / _scale))
        return -1;
    return line.xToCursor(point.x() / _scale, QTextLine::CursorOnCharacter);
}

int TextLayout::step(int position, bool forwards, bool byWord) const {
    const auto mode = byWord ? QTextLayout::SkipWords : QTextLayout::SkipCharacters;
    return forwards ? _layout.nextCursorPosition(position, mode)
                    : _layout.previousCursorPosition(position, mode);
}

std::pair<int, int> TextLayout::lineAround(int position) const {
    const QTextLine line = lineOf(position);
    return {line.textStart(), lastPositionOn(line)};
}

void TextLayout::paint(QPainter& painter, const QRectF& visible, std::pair<int, int> selection) const {
    QList<QTextLayout::FormatRange> highlights;
    if (selection.first != selection.second) {
        highlights.append({selection.first, selection.second - selection.first, {}});
        highlights.back().format.setBackground(QColor::fromRgba(SELECTION_COLOUR));
    }
    const QTransform transform = painter.transform();
    painter.scale(_scale, _scale);
    painter.setPen(QColor::fromRgb(_format.colour));
    // The strip is one font size taller at both ends, for letters that reach into view from just
    // outside: 100 to 200 becomes 88 to 212 for a plain 12.
    const double top = within(visible.top() / _scale, 0, MAX_LENGTH) - _layout.font().pixelSize();
    const double bottom = within(visible.bottom() / _scale, 0, MAX_LENGTH) + _layout.font().pixelSize();
    _layout.draw(&painter, {}, highlights, QRectF(0, top, MAX_LENGTH, bottom - top));
    painter.setTransform(transform);
}

QTextLine TextLayout::lineAt(double y) const {
    int index = 0;
    // With line tops at 0 and 17 and a leading of 3, the second line begins at 15.5. Points above
    // or below the text give the first or the last line.
    while (index + 1 < lineCount() && _layout.lineAt(index + 1).y() * _scale - _format.leading / 2 <= y)
        ++index;
    return _layout.lineAt(index);
}

QTextLine TextLayout::lineOf(int position) const {
    const QTextLine line = _layout.lineForTextPosition(position);
    return line.isValid() ? line : _layout.lineAt(position < 0 ? 0 : lineCount() - 1);
}

int TextLayout::lastPositionOn(const QTextLine& line) const {
    // The position after a line's last character is the start of the next line.
    const int end = line.textStart() + line.textLength();
    // In "ab\ncd" the first line ends at 3, and stepping back gives 2, before the break; the last
    // line keeps its end, 5.
    return line.lineNumber() + 1 < lineCount() ? std::max(line.textStart(), step(end, false, false)) : end;
}

} // namespace qm
