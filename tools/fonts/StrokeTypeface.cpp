#include "Strokes.h"
#include "Typeface.h"
#include "svg/utils/PathBuilder.h"

#include <QFile>
#include <QTransform>
#include <QXmlStreamReader>

#include <array>
#include <stdexcept>

namespace qm::fontPacker {
namespace {

/// A character that the source lacks, or draws badly, written as others side by side.
struct Compound {
    char16_t code;
    QStringView parts;
    /// Between the ink of two parts, in cap heights; negative where they overlap.
    double gap;
};

constexpr std::array COMPOUNDS{
    Compound{u'Æ', u"AE", -0.12}, Compound{u'æ', u"ae", -0.03}, Compound{u'Œ', u"OE", -0.05},
    Compound{u'œ', u"oe", -0.03}, Compound{u'…', u"...", 0.26}, Compound{u'‚', u",", 0},
    Compound{u'„', u",,", 0.1},   Compound{u'«', u"‹‹", 0.04},  Compound{u'»', u"››", 0.04},
    Compound{u'—', u"––", 0},
};

/// The sources space these carelessly, some right over their neighbours.
constexpr QStringView RESPACED = u"‘’“”‹›–¡¿£€¥©®°±×÷·";
/// The room on each side of a character that is spaced here, in cap heights.
constexpr double SIDE_BEARING = 0.13;

QList<QPolygonF> strokesOf(QStringView pathData) {
    Extent extent;
    const GraphicsPath path = PathBuilder::build(pathData, extent);
    QList<QPolygonF> strokes;
    std::size_t next = 0;
    for (const PathCommand command : path.commands) {
        if (command == PathCommand::MoveTo || strokes.isEmpty())
            strokes.emplaceBack();
        // The control point of a curve is one more bend, which smoothing turns back into a curve.
        for (int points = command == PathCommand::CurveTo ? 2 : 1; points > 0; --points, next += 2)
            strokes.last() << QPointF(path.data[next], path.data[next + 1]);
    }
    strokes.removeIf([](const QPolygonF& stroke) { return stroke.size() < 2; });
    return strokes;
}

Typeface readGlyphs(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString() + "; scripts/setup installs it");
    Typeface typeface;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"glyph")
            continue;
        const QXmlStreamAttributes glyph = xml.attributes();
        if (const QStringView character = glyph.value("unicode"); character.size() == 1)
            typeface[character[0].unicode()] = {strokesOf(glyph.value("d")),
                                                glyph.value("horiz-adv-x").toDouble()};
    }
    if (xml.hasError() || !typeface.contains(u'H'))
        throw std::runtime_error(path.toStdString() + " is not an SVG font");
    return typeface;
}

/// From font units, y upward, to pixels. The foot of the "H" is taken as the baseline.
void scaleAndSmooth(Typeface& typeface, double capHeight) {
    const QRectF capital = typeface.at(u'H').bounds();
    const double scale = capHeight / capital.height();
    const QTransform toPixels = QTransform::fromScale(scale, -scale).translate(0, -capital.top());
    for (auto& [code, glyph] : typeface) {
        glyph.advance *= scale;
        for (QPolygonF& stroke : glyph.strokes)
            stroke = smoothed(toPixels.map(stroke));
    }
}

void respace(Glyph& glyph, double bearing) {
    const QRectF ink = glyph.bounds();
    glyph.translate({bearing - ink.left(), 0});
    glyph.advance = ink.width() + 2 * bearing;
}

Glyph compose(const Typeface& typeface, const Compound& compound, double capHeight) {
    Glyph whole;
    for (const QChar character : compound.parts) {
        Glyph part = typeface.at(character.unicode());
        const double start = whole.strokes.isEmpty()
                                 ? 0
                                 : whole.bounds().right() + compound.gap * capHeight - part.bounds().left();
        part.translate({start, 0});
        whole.strokes += part.strokes;
        whole.advance = start + part.advance;
    }
    return whole;
}

} // namespace

Typeface readStrokeTypeface(const QString& path, double capHeight) {
    Typeface typeface = readGlyphs(path);
    scaleAndSmooth(typeface, capHeight);
    typeface[u'‘'].strokes = {typeface.at(u'“').strokes.first()};
    typeface[u'’'].strokes = {typeface.at(u'”').strokes.first()};
    for (const QChar character : RESPACED)
        respace(typeface.at(character.unicode()), SIDE_BEARING * capHeight);
    for (const Compound& compound : COMPOUNDS)
        typeface[compound.code] = compose(typeface, compound, capHeight);
    return typeface;
}

} // namespace qm::fontPacker
