// SVG fonts. Faces and glyphs join the font around them when they are attached.
#pragma once

#include "svg/nodes/SVGPathNode.h"

#include <QHash>

namespace qm {

class SVGFontNode;

/// The outline of a character, in units that run upwards. It is also drawn where it stands, as any path is.
class SVGGlyphNode : public SVGPathNode {
public:
    using SVGPathNode::SVGPathNode;

    QString getUnicode() const { return getAttribute(u"unicode").value_or(QString()); }
    SVGFontNode* getParentFont() const;
    double advance() const;

    /// The copy shares the outline, and never reads the path data itself.
    SVGGlyphNode* clone() override;
    void setGraphicsCommands(const std::vector<shape::GraphicsCommand>& commands);
    void kill() override;

    SVGFontNode* parentFont = nullptr;

protected:
    OwnSprites ownSprites() const override;
    void onAdded() override;
    void drawNode() override;
    void generateGraphicsCommands() override;

private:
    bool _hasCommands = false;
};

class SVGMissingGlyphNode : public SVGGlyphNode {
public:
    using SVGGlyphNode::SVGGlyphNode;
};

/// Gives its font its family name.
class SVGFontFaceNode : public SVGNode {
public:
    using SVGNode::SVGNode;

    SVGFontNode* getParentFont() const;

protected:
    void onAdded() override;
};

class SVGFontNode : public SVGNode {
public:
    using SVGNode::SVGNode;

    /// A later glyph for the same text replaces the earlier one.
    void registerGlyph(SVGGlyphNode& glyph);
    void unregisterGlyph(const SVGGlyphNode& glyph) { _glyphs.remove(glyph.getUnicode()); }
    /// The missing glyph for a character that has none; null when the font lacks that too.
    SVGGlyphNode* getGlyph(const QString& character) const { return _glyphs.value(character, _missingGlyph); }

    const QString& getFontFaceName() const { return _fontFaceName; }
    /// Registers the font under the name, and so lays out again every text that asks for it.
    void setFontFaceName(const QString& name);
    double getUnitsPerEm() const { return _unitsPerEm; }

protected:
    void parseChildren() override;

private:
    static constexpr double DEFAULT_UNITS_PER_EM = 1000;

    QString _fontFaceName;
    double _unitsPerEm = DEFAULT_UNITS_PER_EM;
    QHash<QString, SVGGlyphNode*> _glyphs;
    SVGGlyphNode* _missingGlyph = nullptr;
};

} // namespace qm
