#pragma once

#include "runtime/text/TextFormat.h"

#include <QRectF>
#include <QTextLayout>

#include <optional>
#include <vector>

namespace qm {

/// A text broken into lines. Its shape does not depend on the scale at which it is painted.
/// Positions are indices into the text, and its top-left corner is the origin.
class TextLayout {
public:
    struct Box {
        /// What the lines are aligned in; the longest line if absent.
        std::optional<double> width;
        bool wrap = false;
        /// When given, text beyond this height or beyond the width gives way to an ellipsis.
        std::optional<double> elideBelow;
    };

    TextLayout(QString text, const TextFormat& format, const std::vector<TextRange>& ranges, const Box& box);

    QSizeF size() const { return _size * _scale; }
    int lineCount() const { return _layout.lineCount(); }
    LineMetrics lineMetrics(int line) const;

    /// The caret's place before a character, without width.
    QRectF caretRect(int position) const;
    QRectF characterRect(int position) const;
    /// The caret position nearest to a point.
    int positionAt(QPointF point) const;
    /// The character under a point, or -1.
    int characterAt(QPointF point) const;

    /// Where the caret gets to in one step; it never stops inside a composed character.
    int step(int position, bool forwards, bool byWord) const;
    /// The first and the last caret position on the line of `position`.
    std::pair<int, int> lineAround(int position) const;

    /// Paints the lines that meet `visible`, with a highlight behind the selected characters.
    void paint(QPainter& painter, const QRectF& visible, std::pair<int, int> selection) const;

private:
    void breakLines(const Box& box);
    void elide(const Box& box);
    QTextLine lineAt(double y) const;
    QTextLine lineOf(int position) const;
    int lastPositionOn(const QTextLine& line) const;

    TextFormat _format;
    /// Units for each pixel of the layout, whose fonts come in whole sizes only.
    double _scale = 1;
    QTextLayout _layout;
    QSizeF _size;
};

} // namespace qm
