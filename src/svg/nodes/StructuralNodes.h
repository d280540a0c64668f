// The elements that hold or describe others and paint nothing themselves. Hiding one hides only its painting:
// the shapes inside it still make their stroke records.
#pragma once

#include "svg/core/SVGNode.h"

namespace qm {

class SVGPathNode;

/// The display composites its children as one picture before its opacity applies.
class SVGGroupNode : public SVGNode {
public:
    using SVGNode::SVGNode;

protected:
    void loadAttribute(QStringView name) override;
};

class SVGDefsNode : public SVGNode {
public:
    using SVGNode::SVGNode;

protected:
    void drawNode() override { drawHidden(); }
};

/// Shown only as a copy.
class SVGSymbolNode : public SVGNode {
public:
    using SVGNode::SVGNode;

protected:
    void drawNode() override { isClone() ? SVGNode::drawNode() : drawHidden(); }
};

class SVGMPathNode : public SVGNode {
public:
    using SVGNode::SVGNode;

    /// The path that it names, or null.
    SVGPathNode* getSVGPathNode() const;

protected:
    void drawNode() override { drawHidden(); }
};

/// Gives its root its `title`.
class SVGTitleNode : public SVGNode {
public:
    using SVGNode::SVGNode;

    bool hasText() const override { return true; }
    void setText(const QString& text) override { _title = text; }

protected:
    void setAttributes() override;

private:
    QString _title;
};

class SVGDescNode : public SVGNode {
public:
    using SVGNode::SVGNode;

    bool hasText() const override { return true; }
    QString getText() const override { return _text; }
    void setText(const QString& text) override { _text = text; }

private:
    QString _text;
};

class SVGMetadataNode : public SVGNode {
public:
    using SVGNode::SVGNode;
};

/// Any other element. Its children are drawn, but leave the XML once they are parsed, so later copies of its
/// ancestors lack them.
class SVGUnknownNode : public SVGNode {
public:
    using SVGNode::SVGNode;

    bool hasText() const override { return true; }
    void setText(const QString& text) override { _xml.replaceContent(text); }
};

} // namespace qm
