/*
 * Lays text out in chunks and swaps each new layout for the one on show. Invalidating the display
 * clears the parsed flag, so the next render parses again and ends in addTextChunks, which reads
 * the style, looks the SVG font up and fills either _textFields or _newGlyphs. Fields change over
 * in draw. Glyph copies become child nodes instead, and the glyphs before them stay until the last
 * new copy reports through onDrawGlyph.
 */
#include "svg/nodes/SVGTextNode.h"

#include "runtime/Device.h"
#include "runtime/formats/Numbers.h"
#include "svg/SVGViewer.h"
#include "svg/nodes/FontNodes.h"
#include "svg/nodes/SVGSVGNode.h"
#include "svg/utils/NumberScanner.h"
#include "svg/utils/SVGUnits.h"

#include <QSet>

namespace qm {
namespace {

constexpr double DEFAULT_FONT_SIZE = 12;
/// Fields are laid out at this size and then scaled, so that tiny and giant texts keep their proportions.
constexpr double FIELD_FONT_SIZE = 100;
constexpr qsizetype MAX_CHARACTERS = 10'000;

/// Line breaks and the indentation after them are the layout of the file, not of the picture.
QString printable(const QString& text) {
    // Simplifying also trims the ends and joins runs of spaces: "a\n   b" becomes "a b", while a
    // text on one line keeps its double spaces. The cut comes last, so it counts only characters
    // that remain.
    return (text.contains(u'\n') ? text.simplified() : text).left(MAX_CHARACTERS);
}

/// An entry of an "x" or "y" list, read as the draw sprite's own position is, so that a chunk and the sprite
/// agree on where "10px" or "10%" lies.
double position(QStringView entry, QStringView name) {
    return SVGUnits::parseNumPct(entry, name == u"x" ? SVGViewer::getWidth() : SVGViewer::getHeight());
}

} // namespace

SVGTextNode::SVGTextNode(const Source& source) : SVGNode(source) {
    // A font may register after this text was laid out, so the node listens from its construction
    // on.
    svgRoot()->registerFontListener(*this);
}

SVGNode::OwnSprites SVGTextNode::ownSprites() const {
    OwnSprites own = SVGNode::ownSprites();
    own.viewBox = true;
    return own;
}

// The child elements leave the XML here, which is why parsing again does not make their nodes twice.
void SVGTextNode::setText(const QString& text) {
    _xml.replaceContent(text);
    _text = text;
}

void SVGTextNode::onRegisterFont(const QString& name) {
    // A node that is already invalid needs no push: its next layout looks the font up anyway.
    if (!invalidDisplay() && getStyleOrAttr(u"font-family") == name)
        invalidateDisplay();
}

std::optional<QString> SVGTextNode::getAttribute(QStringView name, Lookup lookup) const {
    // Glyph copies are drawn in font units and scaled down, so the width is scaled up for them: 2
    // at a font size of 16 gives 2 * 1024 / 16 = 128.
    if (name == u"stroke-width" && _svgFont) {
        const auto width = SVGNode::getAttribute(name, {.useStyles = true});
        return numberToText(SVGUnits::parseNum(width.value_or(QString())) * 1024 /
                            getNumber(u"font-size", DEFAULT_FONT_SIZE));
    }
    if (name != u"x" && name != u"y")
        return SVGNode::getAttribute(name, lookup);
    auto list = SVGNode::getAttribute(name);
    if (!list)
        return std::nullopt;
    const std::vector<QStringView> entries = NumberScanner::splitList(*list);
    // For "10 20 30" this is "10", where the draw sprite stands. The full list is read in
    // positions().
    return entries.size() > 1 ? entries.front().toString() : list;
}

void SVGTextNode::handleAttrChange(const QString& name, const QString& value, const QString& namespaceUri) {
    SVGNode::handleAttrChange(name, value, namespaceUri);
    if (!_svgFont && name == u"transform" && isSkewed())
        invalidateDisplay();
}

void SVGTextNode::invalidateDisplay() {
    SVGNode::invalidateDisplay();
    // Without this the next render would keep the chunks of the old text or style.
    _parsedChildren = false;
}

bool SVGTextNode::isSkewed() const {
    const QTransform matrix = transformsFromRoot();
    // Moves and scales leave both of these entries at 0.
    return matrix.m12() != 0 || matrix.m21() != 0;
}

void SVGTextNode::parseChildren() {
    SVGNode::parseChildren();
    addTextChunks();
}

void SVGTextNode::draw() {
    // Each layout is handed over once, as the exchange leaves _textFields empty. A layout must
    // therefore have run since the last draw for fields to show.
    removeOldTextFields();
    _shownFields = std::exchange(_textFields, {});
    for (const auto& field : _shownFields)
        drawSprite()->addChild(field);
}

double SVGTextNode::Layout::lead() const {
    if (anchor == Anchor::Start)
        return 0;
    // A middle-anchored chunk 40 wide starts 20 before the pen, an end-anchored one 40 before it.
    return anchor == Anchor::Middle ? 0.5 : 1;
}

SVGTextNode::Layout SVGTextNode::readLayout() const {
    Layout layout{.family = getStyleOrAttr(u"font-family").value_or(QString()),
                  .colour = getColorText(u"fill"),
                  .size = getNumber(u"font-size", DEFAULT_FONT_SIZE),
                  .bold = getStyleOrAttr(u"font-weight").value_or("normal") != u"normal"};
    // Only a size in points depends on the screen's resolution.
    if (SVGUnits::getType(getStyleOrAttr(u"font-size").value_or(QString())) == SVGUnits::PT)
        layout.size = SVGUnits::pointsToPixels(layout.size, Device::current().screenDpi);
    if (const auto anchor = getStyleOrAttr(u"text-anchor"); anchor == u"middle")
        layout.anchor = Anchor::Middle;
    else if (anchor == u"end")
        layout.anchor = Anchor::End;
    return layout;
}

std::vector<double> SVGTextNode::positions(QStringView name) const {
    // Asks the base class, because the override here gives only the first entry.
    const QString list = SVGNode::getAttribute(name).value_or(QString());
    std::vector<double> values;
    for (const QStringView entry : NumberScanner::splitList(list))
        values.push_back(position(entry, name));
    // The result is never empty, so callers may read entry 0 unchecked.
    if (values.empty())
        values.push_back(0);
    return values;
}

void SVGTextNode::addTextChunks() {
    Layout layout = readLayout();
    // Looked up anew for each layout, since fonts register and unregister while the document
    // lives.
    _svgFont = layout.family.isNull() ? nullptr : svgRoot()->getFont(layout.family);
    _textFields.clear();
    _newGlyphs.clear();
    if (_svgFont)
        removeOldTextFields();

    const QString text = printable(_text);
    const std::vector<double> xs = positions(u"x");
    const std::vector<double> ys = positions(u"y");
    // There are as many chunks as the longer list has entries, but no more than characters, so an
    // empty text makes none.
    const qsizetype count = std::min<qsizetype>(std::max(std::ssize(xs), std::ssize(ys)), text.size());
    for (qsizetype i = 0; i < count && !document.budget.exhausted(); ++i) {
        // Positions count from the first entry, where the sprite already stands: "5 15" puts the
        // second chunk at 10. Once a list has run out, its axis goes on from where the chunk
        // before left the pen.
        if (i < std::ssize(xs))
            layout.pen.setX(xs[i] - xs[0]);
        if (i < std::ssize(ys))
            layout.pen.setY(ys[i] - ys[0]);
        // The last chunk takes all the rest: "Hello" with three entries splits into "H", "e" and
        // "llo".
        const QString chunk = text.mid(i, i + 1 < count ? 1 : -1);
        if (_svgFont)
            addSVGFontChunk(chunk, layout);
        else
            addTextFieldChunk(chunk, layout);
    }
    // With no new copy, none will report through onDrawGlyph, so the old glyphs must go now.
    if (_newGlyphs.empty())
        removeOldSVGFontGlyphs();
}

void SVGTextNode::addTextFieldChunk(const QString& text, Layout& layout) {
    if (!document.budget.spend(RenderBudget::TEXT_FIELD + text.size() * RenderBudget::CHARACTER))
        return;
    TextFormat format{.size = FIELD_FONT_SIZE,
                      .colour = SVGUnits::toRgb(SVGUnits::getColor(layout.colour)),
                      .bold = layout.bold};
    if (!layout.family.isEmpty())
        format.font = QString(layout.family).remove(u'\'');
    const auto field = std::make_shared<TextField>(format, text);
    field->setAutoSize(true);

    const double scale = layout.size / FIELD_FONT_SIZE;
    const LineMetrics line = field->lineMetrics(0);
    // The point of the field that must land on the pen: on the baseline, at the start, middle or
    // end of the line. It is in unscaled units, hence the scale where it is subtracted.
    const QPointF anchorInField(TextField::MARGIN + line.width * layout.lead(),
                                TextField::MARGIN + line.ascent);
    field->setPosition(layout.pen - anchorInField * scale);
    field->setScale(scale);
    _textFields.push_back(field);
    layout.pen.rx() += line.width * (1 - layout.lead()) * scale;
}

void SVGTextNode::addSVGFontChunk(const QString& text, Layout& layout) {
    std::vector<SVGGlyphNode*> glyphs;
    double total = 0;
    // Goes by code points, so a surrogate pair is looked up as one character. Characters without a
    // glyph take no room.
    for (const char32_t character : text.toUcs4()) {
        SVGGlyphNode* glyph = _svgFont->getGlyph(QString::fromUcs4(&character, 1));
        if (glyph && !document.budget.exhausted()) {
            glyphs.push_back(glyph);
            total += glyph->advance();
        }
    }

    const double scale = layout.size / _svgFont->getUnitsPerEm();
    // In font units, with y negated because the copies are flipped. The total must be known before
    // the first copy is placed, which is why the glyphs are collected first.
    QPointF place(layout.pen.x() / scale - total * layout.lead(), -layout.pen.y() / scale);
    for (SVGGlyphNode* glyph : glyphs) {
        SVGNode* copy = document.budget.exhausted() ? nullptr : copyToHold(*glyph);
        if (!copy)
            continue;
        if (!layout.colour.isNull())
            copy->setAttribute("fill", layout.colour);
        copy->setAttribute("transform", "scale(" + numberToText(scale) + ") scale(1,-1)");
        copy->setAttribute("x", numberToText(place.x()));
        copy->setAttribute("y", numberToText(place.y()));
        place.rx() += glyph->advance();
        // Starts hidden, as the glyphs of the layout before are still on show.
        copy->topSprite()->setVisible(false);
        _newGlyphs.push_back(copy);
        addSVGChild(*copy);
    }
    layout.pen.rx() += total * (1 - layout.lead()) * scale;
}

void SVGTextNode::onDrawGlyph(const SVGGlyphNode& copy) {
    // Only the last copy of the current layout counts. When it renders again later, the list is
    // empty and nothing happens.
    if (_newGlyphs.empty() || _newGlyphs.back() != &copy)
        return;
    removeOldSVGFontGlyphs();
    // Must follow the removal, which reads this list to know which copies to keep.
    _newGlyphs.clear();
}

void SVGTextNode::removeOldTextFields() {
    for (const auto& field : std::exchange(_shownFields, {}))
        field->removeFromParent();
}

void SVGTextNode::removeOldSVGFontGlyphs() {
    const QSet<SVGNode*> kept(_newGlyphs.begin(), _newGlyphs.end());
    std::erase_if(_svgChildren, [&](SVGNode* child) {
        const bool old = child->isClone() && child->as<SVGGlyphNode>() && !kept.contains(child);
        // The erase only drops the pointer from the list, so the node is detached here. Other
        // children, such as tspans, stay.
        if (old)
            detach(*child);
        return old;
    });
}

// A tspan with its own position lies inside its parent's sprite, so the parent's start is taken
// back: a parent at 50 and a tspan at 70 give an offset of -50, which leaves 20 within the parent.
// Without its own entry the axis stays at 0.
QPointF SVGTspanNode::positionOffset() const {
    const auto back = [this](QStringView name) {
        if (!svgParent() || !getAttribute(name))
            return 0.0;
        return -position(svgParent()->getAttribute(name).value_or(QString()), name);
    };
    return {back(u"x"), back(u"y")};
}

} // namespace qm
