#pragma once

#include "runtime/display/Effects.h"

#include <QString>

namespace qm {

enum class TextAlign { Left, Centre, Right };

/// How text looks.
struct TextFormat {
    /// A family name; a missing family or character falls back on the system's.
    QString font = QStringLiteral("sans-serif");
    /// The height of the em, in units.
    double size = 12;
    Rgb colour = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    /// These three hold for the whole field, and are ignored in a range.
    TextAlign align = TextAlign::Left;
    /// Extra space between lines, and between letters.
    double leading = 0;
    double letterSpacing = 0;

    bool operator==(const TextFormat&) const = default;
};

/// A stretch of a field's text with a look of its own. With a `link` it can be pressed.
struct TextRange {
    int start = 0;
    int length = 0;
    TextFormat format;
    QString link;
};

struct LineMetrics {
    /// Of the line's left end, in the field's coordinates.
    double x = 0;
    double width = 0;
    double height = 0;
    double ascent = 0;
    double descent = 0;
};

} // namespace qm
