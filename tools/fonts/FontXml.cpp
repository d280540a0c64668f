#include "FontXml.h"

#include "Strokes.h"

#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace qm::fontPacker {
namespace {

/// Below the top of a line, leaving room for an accent over a capital.
constexpr double BASELINE = 45;
constexpr int LINE_HEIGHT = 12;
constexpr double PEN_STEP = 2;

/// Glyphs are drawn larger than they are shown, so that text stays sharp when the camera closes in.
constexpr double DRAWING_SCALE = 2;
/// The element view makes a glyph's bitmap at twice the size of its drawing plus five pixels, and stretches
/// all of it to the glyph's size. The size allows for that, or small glyphs would shrink and leave the
/// baseline.
constexpr double BITMAP_SCALE = 2 * DRAWING_SCALE;
constexpr double BITMAP_MARGIN = 5;

double shownLength(double inkLength) {
    return std::floor(inkLength * BITMAP_SCALE + BITMAP_MARGIN) / BITMAP_SCALE;
}

QString number(double value) {
    return QString::number(std::round(value * 100) / 100);
}

QString drawingOf(const Glyph& glyph, const Pen& pen, QPointF origin) {
    const QString document = R"(<svg xmlns="http://www.w3.org/2000/svg">%1</svg>)";
    if (glyph.strokes.isEmpty())
        return document.arg(QString());
    QStringList data;
    for (const QPolygonF& stroke : glyph.strokes) {
        QChar command = u'M';
        for (const QPointF point : stroke) {
            const QPointF drawn = (point - origin) * DRAWING_SCALE;
            data << command + number(drawn.x()) + u' ' + number(drawn.y());
            command = u'L';
        }
    }
    const QString paint =
        pen.fills ? R"(fill="#000000" fill-rule="evenodd" stroke-opacity="0")" : R"(fill="none")";
    return document.arg(QString(R"(<path %1 stroke="#000000" stroke-width="%2" stroke-linecap="round" )"
                                R"(stroke-linejoin="round" d="%3"/>)")
                            .arg(paint, number(pen.width * DRAWING_SCALE), data.join(QString())));
}

void writeGlyph(QXmlStreamWriter& xml, QChar character, Glyph glyph, const Pen& pen) {
    for (QPolygonF& stroke : glyph.strokes)
        stroke = evenlyStepped(stroke, PEN_STEP);
    const double reach = pen.width / 2;
    const QRectF ink = glyph.bounds().adjusted(-reach, -reach, reach, reach);
    const double width = shownLength(ink.width());
    // The layout cuts its pen position to whole pixels, so half a pixel more rounds the advance.
    const double advance = glyph.advance + pen.tracking + 0.5;
    // The format can move a glyph left of the pen but not right of it. All are set this much further left
    // instead, which keeps their distances.
    constexpr double WIDEST_BEARING = 5;

    xml.writeEmptyElement("character");
    xml.writeAttribute("charCode", QString::number(character.unicode()));
    xml.writeAttribute("offsetX", number(advance - width));
    xml.writeAttribute("offsetY", number(BASELINE + ink.top()));
    xml.writeAttribute("overhang", number(std::max(0.0, WIDEST_BEARING - ink.left())));
    xml.writeAttribute("sizX", number(width));
    xml.writeAttribute("sizY", number(shownLength(ink.height())));
    xml.writeAttribute("svgXML", drawingOf(glyph, pen, ink.topLeft()));
}

} // namespace

QByteArray fontXml(const QString& name, const Typeface& typeface, const Pen& pen) {
    QByteArray text;
    QXmlStreamWriter xml(&text);
    xml.writeStartElement("font");
    xml.writeAttribute("fontName", name);
    xml.writeAttribute("spaceWidth", QString::number(std::lround(typeface.at(u' ').advance + pen.tracking)));
    xml.writeAttribute("lineHeight", QString::number(LINE_HEIGHT));
    for (const QChar character : repertoire()) {
        const auto glyph = typeface.find(character.unicode());
        if (glyph == typeface.end())
            throw std::runtime_error(
                QString("the source of %1 has no %2").arg(name, character).toStdString());
        writeGlyph(xml, character, glyph->second, pen);
    }
    xml.writeEndElement();
    return text;
}

} // namespace qm::fontPacker
