#pragma once

#include "svg/core/NodeLookup.h"
#include "svg/core/NodePainter.h"
#include "svg/core/NodePlacement.h"
#include "svg/utils/Extent.h"

namespace qm {

class SVGClipPathNode;
class SVGDocument;
class SVGPatternNode;
class SVGSVGNode;

/// One element of a document, or one copy of it: its place in the tree and its render step. It hands its
/// lookups to a `NodeLookup`, its sprites and their placement to a `NodePlacement` and its painting to a
/// `NodePainter`. Nodes are made by `parseNode` and `clone` and belong to their `SVGDocument`.
class SVGNode {
public:
    static constexpr QStringView xlink = u"http://www.w3.org/1999/xlink";
    static constexpr QStringView svg = u"http://www.w3.org/2000/svg";
    static constexpr QStringView aaa = u"http://www.w3.org/XML/1998/namespace";
    static constexpr auto ATTRIBUTES_NOT_INHERITED = NodeLookup::ATTRIBUTES_NOT_INHERITED;
    /// The bits of a pending light update.
    static constexpr unsigned INVALID_ATTR_NONE = 0, INVALID_ATTR_OPACITY = 1, INVALID_ATTR_TRANSFORM = 2,
                              INVALID_ATTR_VISIBILITY = 4, INVALID_ATTR_DISPLAY = 8;
    struct Source {
        SVGDocument& document;
        SVGSVGNode* root;
        SVGNode* original;
    };

    explicit SVGNode(const Source& source);
    virtual ~SVGNode() = default;
    template <class Kind>
    Kind* as() {
        return dynamic_cast<Kind*>(this);
    }

    /// Sets the element and registers the node; its maker calls it once, right after making it.
    void begin(const XmlElement& xml);
    const XmlElement& xml() const { return _xml; }
    /// Drops the children; they are parsed anew at the next render step.
    virtual void setXml(const XmlElement& xml);
    QString id() const { return _xml.attribute(u"id"); }
    QString guid() const { return _xml.attribute(u"__guid"); }
    /// Ends the node's own steps and takes it out of the registries. Its children and sprites stay.
    virtual void kill();
    /// Tells the root, the first time only, that the node has rendered.
    void reportFirstRender();
    virtual bool hasText() const { return false; }
    virtual QString getText() const { return _xml.text(); }
    /// Throws `std::logic_error` on a kind without text.
    virtual void setText(const QString& text);
    virtual void onRegisterFont(const QString& /*name*/) {}
    QString nsQualify(const QString& localName, const QString& namespaceUri) const;
    /// The attributes and the namespace declarations as markup, each after a blank.
    QString getAttrs() const;
    QString getNameSpaces() const;
    void dbg(const QString& /*text*/) const {}
    void err(const QString& /*text*/) const {}

    // Lookups. Values are the texts of the document; "inherit" counts as none.
    const NodeLookup& valueLookup() const { return _lookup; }
    virtual std::optional<QString> getAttribute(QStringView name, Lookup lookup = {}) const;
    /// A property of the `style` attribute wins over the attribute of that name.
    std::optional<QString> getStyleOrAttr(QStringView name, bool inherit = true) const {
        return getAttribute(name, {.inherit = inherit, .useStyles = true});
    }
    virtual std::optional<QString> getStyle(QStringView name, bool inherit = true) const;
    double getNumber(QStringView name, double fallback = 0) const;
    /// The value of a colour property, with "currentColor" replaced; null when there is none.
    QString getColorText(QStringView name) const;
    /// The node's own size, never its parent's; a percentage is one of 1024 by 768.
    double getWidth() const;
    double getHeight() const;
    /// A length of a shape or a gradient on this node: a percentage is one of the parent's width or height.
    double resolveLength(QStringView text, Qt::Orientation direction) const;
    /// An attribute as such a length, 0 when absent.
    double getLength(QStringView name, Qt::Orientation direction) const;
    QPointF getPoint(QStringView xName, QStringView yName) const;

    // Changes.
    void setAttribute(const QString& name, const QString& value, const QString& namespaceUri = {});
    void setStyle(const QString& name, const QString& value);
    virtual void handleAttrChange(const QString& name, const QString& value, const QString& namespaceUri);
    bool invalidDisplay() const { return _invalidDisplay; }
    virtual void invalidateDisplay();
    void invalidateChildren();
    /// Schedules the least work that shows a change of that attribute.
    void invalidateAttribute(QStringView name);

    // The tree. `svgRoot` is the nearest `svg` node; a root is its own.
    SVGSVGNode* svgRoot() const { return _svgRoot; }
    SVGNode* svgParent() const { return _svgParent; }
    const std::vector<SVGNode*>& svgChildren() const { return _svgChildren; }
    /// A new node without a parent; null for an element that the engine skips.
    SVGNode* parseNode(const XmlElement& element);
    void forceParse();
    /// These two make the document wait for the node's first render and leave the XML alone; the second
    /// marks the node as a mask copy.
    void addSVGChild(SVGNode& node);
    void addSVGChildMask(SVGNode& node);
    /// These four change the XML too.
    SVGNode& addSVGChildAt(SVGNode& node, int index);
    SVGNode& appendSVGChild(SVGNode& node);
    void insertSVGBefore(int index, SVGNode& node, const SVGNode& reference);
    SVGNode& removeSVGChild(SVGNode& node);
    void clearSVGChildren();
    /// None of these looks higher than the nearest root. The first may give the node itself.
    SVGNode* getMaskAncestor() const { return _maskAncestor; }
    SVGPatternNode* getPatternAncestor() const;
    SVGClipPathNode* getClipPathAncestor() const;
    bool isMask() const { return _isMask; }
    /// A node of the same kind on a deep copy of the XML; null for a kind that has no copy.
    virtual SVGNode* clone();
    /// A copy of `target` for this node to hold; null also when it would have to contain itself.
    SVGNode* copyToHold(SVGNode& target);
    bool isClone() const { return original != nullptr; }
    void registerClone(SVGNode& node);
    void unregisterClone(SVGNode& node);
    void updateClones();

    // Placement: the four sprite roles of `NodePlacement`, null for a text wrapper, and what sets them.
    const SVGSpritePtr& topSprite() const { return _placement.top(); }
    const SVGSpritePtr& clipSprite() const { return _placement.clip(); }
    const SVGSpritePtr& drawSprite() const { return _placement.draw(); }
    const SVGSpritePtr& viewBoxSprite() const { return _placement.viewBox(); }
    void transformNode();
    static QTransform parseTransform(QStringView text, const QTransform& matrix = {});
    QTransform transformsFromRoot() const { return _placement.transformsFromRoot(); }
    std::optional<QRectF> getViewBox() const { return _placement.getViewBox(); }
    virtual void applyViewBox() { _placement.applyViewBox(); }
    SVGNode* svgClipPathMask() const { return _placement.maskedBy(); }

    // Painting. The bounds are every point that the shape has ever had: the box of its gradients.
    const Extent& bounds() const { return _bounds; }
    bool hasFill() const { return _painter.hasFill(); }
    /// Brings the paint of a rendered node up to date at once, without making stroke records.
    void repaint();

    SVGDocument& document;
    SVGNode* const original;

protected:
    using OwnSprites = NodePlacement::OwnSprites;

    /// For a root, which is its own `svgRoot`.
    SVGNode(const Source& source, SVGSVGNode* ownRoot);
    virtual OwnSprites ownSprites() const;
    virtual void createSVGSprites() { _placement.createSprites(ownSprites()); }
    const NodePlacement& placement() const { return _placement; }
    virtual void registerSelf();
    virtual void unregisterSelf();
    /// The node's own values, without inheritance or defaults.
    virtual std::optional<QString> _getAttribute(QStringView name, bool useStyles) const;
    virtual std::optional<QString> _getStyle(QStringView name) const { return _lookup.ownStyle(name); }

    /// The render step. It ends in `reportFirstRender`, or sees to it that something later does.
    virtual void drawNode();
    void drawHidden();
    void parseChildrenOnce();
    virtual void parseChildren();
    virtual void setAttributes();
    /// Carries "x", "y", "rotate" or "opacity" over to the draw sprite.
    virtual void loadAttribute(QStringView name);
    void setVisibility(bool visible, bool fromParent = false);
    virtual double visibleAlpha() const { return getNumber(u"opacity"); }
    /// Shows or hides the node by its own `display`, and tells which.
    bool applyDisplay();
    void drawContent();
    virtual void generateGraphicsCommands() { _graphicsCommands.clear(); }
    virtual void draw();
    /// The engine handles no pointer events.
    void attachEventListeners() {}
    void wakePatternReferers();
    /// How far the origin of "x" and "y" lies from the parent's draw sprite.
    virtual QPointF positionOffset() const { return {}; }
    void applyClipPathMask() { _placement.applyClipPathMask(); }
    void removeMask() { _placement.removeMask(); }
    void setupFilters() { _placement.setupFilters(); }

    /// Shows a child or a copy on top of what `holder` has, and makes the document wait for it.
    void attach(SVGNode& node, Sprite& holder);
    /// Takes a node out of the registries and off the display. The caller drops it from the child list.
    void detach(SVGNode& node);
    virtual void onAdded() {}
    virtual void onRemoved() {}

    XmlElement _xml;
    std::vector<SVGNode*> _svgChildren;
    std::vector<shape::GraphicsCommand> _graphicsCommands;
    Extent _bounds;
    bool _parsedChildren = false;

private:
    void renderStep();
    void invalidateAttributeHandler();
    void setParent(SVGNode* parent);
    void insertChild(SVGNode& node, int index);

    SVGSVGNode* const _svgRoot;
    NodeLookup _lookup{*this};
    NodePlacement _placement{*this};
    NodePainter _painter{*this};
    SVGNode* _svgParent = nullptr;
    SVGNode* _maskAncestor = nullptr;
    std::vector<SVGNode*> _clones;
    int _depth = 0;
    unsigned _invalidAttribute = INVALID_ATTR_NONE;
    bool _invalidDisplay = false;
    bool _initialRenderDone = false;
    bool _isMask = false;
};

} // namespace qm
