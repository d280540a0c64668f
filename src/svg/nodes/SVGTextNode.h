#pragma once

#include "runtime/text/TextField.h"
#include "svg/core/SVGNode.h"

namespace qm {

class SVGFontNode;
class SVGGlyphNode;

/// A `text` element. At every render step it lays its own characters out in chunks, one for each entry of its
/// `x` and `y` lists: as glyph copies when its family names an SVG font, and otherwise as text fields, which
/// make no stroke records and keep their colour in outline mode.
class SVGTextNode : public SVGNode {
public:
    explicit SVGTextNode(const Source& source);

    bool hasText() const override { return true; }
    void setText(const QString& text) override;
    void onRegisterFont(const QString& name) override;
    /// Gives the first entry of an "x" or "y" list, and "stroke-width" in the units of an SVG font.
    std::optional<QString> getAttribute(QStringView name, Lookup lookup = {}) const override;
    void handleAttrChange(const QString& name, const QString& value, const QString& namespaceUri) override;
    void invalidateDisplay() override;

    /// Whether the node or one above it is rotated or skewed.
    bool isSkewed() const;
    /// The glyphs of the layout before stay until the last copy of the new one renders.
    void onDrawGlyph(const SVGGlyphNode& copy);

protected:
    OwnSprites ownSprites() const override;
    void parseChildren() override;
    void draw() override;

private:
    enum class Anchor { Start, Middle, End };

    /// What the chunks of one layout share.
    struct Layout {
        QString family;
        QString colour;
        double size = 0;
        bool bold = false;
        Anchor anchor = Anchor::Start;
        /// From the node's first position, where its draw sprite stands.
        QPointF pen;

        /// The part of a chunk's width that lies before the pen.
        double lead() const;
    };

    Layout readLayout() const;
    std::vector<double> positions(QStringView name) const;
    void addTextChunks();
    void addTextFieldChunk(const QString& text, Layout& layout);
    void addSVGFontChunk(const QString& text, Layout& layout);
    void removeOldTextFields();
    /// Removes every glyph copy but those of the layout under way.
    void removeOldSVGFontGlyphs();

    QString _text;
    SVGFontNode* _svgFont = nullptr;
    std::vector<std::shared_ptr<TextField>> _textFields, _shownFields;
    std::vector<SVGNode*> _newGlyphs;
};

/// A `tspan` element: a text of its own, placed in document coordinates or else where its parent starts.
class SVGTspanNode : public SVGTextNode {
public:
    using SVGTextNode::SVGTextNode;

protected:
    QPointF positionOffset() const override;
};

/// A `__text` element, which wraps character data for its parent. It has no sprites and never renders.
class SVGDOMTextNode : public SVGNode {
public:
    using SVGNode::SVGNode;

    QString nodeValue() const { return getText(); }

protected:
    void createSVGSprites() override {}
    void parseChildren() override {}
};

} // namespace qm
