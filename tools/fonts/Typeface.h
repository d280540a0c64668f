#pragma once

#include <QList>
#include <QPolygonF>
#include <QString>

#include <map>

namespace qm::fontPacker {

/// The lines that the pen travels for one character, in pixels from the start of the baseline, y downward.
struct Glyph {
    QList<QPolygonF> strokes;
    double advance = 0;

    QRectF bounds() const;
    void translate(QPointF offset);
};

using Typeface = std::map<char16_t, Glyph>;

/// The characters of every built-in font, the blank aside.
QString repertoire();

/// Reads a single-stroke SVG font, scaled so that its "H" is `capHeight` high. Throws when it cannot.
Typeface readStrokeTypeface(const QString& path, double capHeight);

/// Reads the contours of a TrueType font, scaled likewise. Needs a QGuiApplication. Throws when it cannot.
Typeface readContourTypeface(const QString& path, double capHeight);

} // namespace qm::fontPacker
