#include "Typeface.h"

#include <QPainterPath>
#include <QRawFont>
#include <QTransform>

#include <stdexcept>

namespace qm::fontPacker {

Typeface readContourTypeface(const QString& path, double capHeight) {
    // Curves are flattened to a tolerance in pixels, so they are read large and scaled down afterwards.
    constexpr double READING_SIZE = 1000;
    const QRawFont font(path, READING_SIZE, QFont::PreferNoHinting);
    if (!font.isValid())
        throw std::runtime_error("cannot read " + path.toStdString() + "; scripts/setup installs it");
    const double scale = capHeight / font.capHeight();

    Typeface typeface;
    for (const QChar character : repertoire() + u' ') {
        if (!font.supportsCharacter(character))
            continue;
        const QList<quint32> index = font.glyphIndexesForString(character);
        Glyph& glyph = typeface[character.unicode()];
        glyph.advance = font.advancesForGlyphIndexes(index).first().x() * scale;
        // Simplifying merges contours that overlap, which would show as lines inside an outlined letter.
        for (const QPolygonF& contour : font.pathForGlyph(index.first()).simplified().toSubpathPolygons())
            glyph.strokes << QTransform::fromScale(scale, scale).map(contour);
    }
    return typeface;
}

} // namespace qm::fontPacker
