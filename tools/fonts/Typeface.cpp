/*
 * Measures and moves the strokes of characters, and lists the characters of the fonts.
 */
#include "Typeface.h"

namespace qm::fontPacker {

QRectF Glyph::bounds() const {
    QPolygonF points;
    for (const QPolygonF& stroke : strokes)
        points += stroke;
    // The pen's width is not counted, and no points give an empty rectangle.
    return points.boundingRect();
}

void Glyph::translate(QPointF offset) {
    for (QPolygonF& stroke : strokes)
        stroke.translate(offset);
}

QString repertoire() {
    QString characters;
    for (char16_t code = u'!'; code <= u'~'; ++code)
        characters += code;
    return characters + u"ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÑÒÓÔÕÖØŒÙÚÛÜÝŸßàáâãäåæçèéêëìíîïñòóôõöøœùúûüýÿ"
                        u"‘’‚“”„‹›«»–—…¡¿£€¥©®°±×÷·\u00A0"_qs;
}

} // namespace qm::fontPacker
