/*
 * Connects glyphs and font faces with the font around them, and gives texts cheap copies of
 * glyphs. Parsing a font adds its children, whose `onAdded` enters the glyphs in its table and
 * passes on the family name, which registers the font at the root. A glyph's outline is made once,
 * on the original, and handed to each copy.
 */
#include "svg/nodes/FontNodes.h"

#include "svg/nodes/SVGSVGNode.h"
#include "svg/nodes/SVGTextNode.h"
#include "svg/utils/NumberScanner.h"
#include "svg/utils/SVGUnits.h"

namespace qm {
namespace {

// Ends below the root, so a glyph or face outside any font gets null.
SVGFontNode* fontAround(const SVGNode& node) {
    for (SVGNode* above = node.svgParent(); above && above != above->svgRoot(); above = above->svgParent()) {
        if (auto* font = above->as<SVGFontNode>())
            return font;
    }
    return nullptr;
}

} // namespace

SVGFontNode* SVGGlyphNode::getParentFont() const {
    return fontAround(*this);
}

double SVGGlyphNode::advance() const {
    return SVGUnits::parseNum(getAttribute(u"horiz-adv-x").value_or(QString()));
}

// A text gives its copies their transform and their position only after they are made.
SVGNode::OwnSprites SVGGlyphNode::ownSprites() const {
    return isClone() ? OwnSprites{.clip = true, .draw = true} : SVGNode::ownSprites();
}

void SVGGlyphNode::onAdded() {
    // Copies stay out of the font's table, which is to lead to the originals.
    if (isClone())
        return;
    parentFont = getParentFont();
    if (parentFont)
        parentFont->registerGlyph(*this);
}

SVGGlyphNode* SVGGlyphNode::clone() {
    auto* copy = static_cast<SVGGlyphNode*>(SVGNode::clone());
    if (!copy)
        return nullptr;
    // Makes the outline if the original has none yet; the copy takes it over and need not parse
    // the path again.
    generateGraphicsCommands();
    copy->setGraphicsCommands(_graphicsCommands);
    copy->_bounds = _bounds;
    copy->parentFont = parentFont;
    return copy;
}

void SVGGlyphNode::setGraphicsCommands(const std::vector<shape::GraphicsCommand>& commands) {
    _graphicsCommands = commands;
    // Raised even for an empty list: a blank glyph, such as a space, is not generated again
    // either.
    _hasCommands = true;
}

void SVGGlyphNode::generateGraphicsCommands() {
    if (!std::exchange(_hasCommands, true))
        SVGPathNode::generateGraphicsCommands();
}

void SVGGlyphNode::drawNode() {
    // Before the step, whose end may complete the document: the old copies must be gone by then.
    if (auto* text = isClone() ? dynamic_cast<SVGTextNode*>(svgParent()) : nullptr)
        text->onDrawGlyph(*this);
    SVGNode::drawNode();
}

void SVGGlyphNode::kill() {
    // Only originals were registered, so the end of a copy must not take the glyph from the font.
    if (parentFont && !isClone())
        parentFont->unregisterGlyph(*this);
    SVGNode::kill();
}

SVGFontNode* SVGFontFaceNode::getParentFont() const {
    return fontAround(*this);
}

void SVGFontFaceNode::onAdded() {
    SVGFontNode* font = getParentFont();
    if (const auto family = getStyleOrAttr(u"font-family"); font && family)
        font->setFontFaceName(*family);
}

void SVGFontNode::registerGlyph(SVGGlyphNode& glyph) {
    // Kept apart from the table, as it stands for no character of its own.
    if (glyph.as<SVGMissingGlyphNode>())
        _missingGlyph = &glyph;
    else
        _glyphs.insert(glyph.getUnicode(), &glyph);
}

// The root learns of the font here, once its name is known; a font whose face names no family does
// not get this far.
void SVGFontNode::setFontFaceName(const QString& name) {
    _fontFaceName = name;
    svgRoot()->registerFont(*this);
}

void SVGFontNode::parseChildren() {
    // The face is looked for among the children, so they have to be parsed first.
    SVGNode::parseChildren();
    const auto face = std::ranges::find_if(_svgChildren, &SVGNode::as<SVGFontFaceNode>);
    // Only the face's own value counts, not one from an element around it; without it the default
    // applies.
    const auto units = face == _svgChildren.end()
                           ? std::nullopt
                           : (*face)->getAttribute(u"units-per-em", {.inherit = false});
    _unitsPerEm = units ? NumberScanner::plainNumber(*units) : DEFAULT_UNITS_PER_EM;
}

} // namespace qm
