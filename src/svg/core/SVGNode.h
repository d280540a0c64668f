#pragma once

#include "runtime/formats/Xml.h"
#include "svg/core/GraphicsCommand.h"
#include "svg/core/SVGSprite.h"
#include "svg/core/StyleMap.h"
#include "svg/utils/Extent.h"
#include "svg/utils/TransformParser.h"

#include <array>

namespace qm {

class SVGClipPathNode;
class SVGDocument;
class SVGPatternNode;
class SVGSVGNode;

/// Where a lookup may search beyond the element's own attributes.
struct Lookup {
    bool inherit = true;
    bool useStyles = false;
};

/// One element of a document, or one copy of it: its values, its sprites and its render step. Nodes are made
/// by `parseNode` and `clone` and belong to their `SVGDocument`. Each group of operations below has a source
/// file of its own; `NodePainter` does the painting.
class SVGNode {
public:
    static constexpr QStringView xlink = u"http://www.w3.org/1999/xlink";
    static constexpr QStringView svg = u"http://www.w3.org/2000/svg";
    static constexpr QStringView aaa = u"http://www.w3.org/XML/1998/namespace";

    /// Every other name is inherited, also such as "d" and "filter".
    static constexpr std::array<QStringView, 15> ATTRIBUTES_NOT_INHERITED{u"id",
                                                                          u"x",
                                                                          u"y",
                                                                          u"width",
                                                                          u"height",
                                                                          u"rotate",
                                                                          u"transform",
                                                                          u"gradientTransform",
                                                                          u"opacity",
                                                                          u"mask",
                                                                          u"clip-path",
                                                                          u"href",
                                                                          u"target",
                                                                          u"viewBox",
                                                                          u"preserveAspectRatio"};

    enum InvalidAttribute : unsigned {
        INVALID_ATTR_NONE = 0,
        INVALID_ATTR_OPACITY = 1,
        INVALID_ATTR_TRANSFORM = 2,
        INVALID_ATTR_VISIBILITY = 4,
        INVALID_ATTR_DISPLAY = 8,
    };

    struct Source {
        SVGDocument& document;
        SVGSVGNode* root;
        SVGNode* original;
    };

    explicit SVGNode(const Source& source);
    SVGNode(const SVGNode&) = delete;
    SVGNode& operator=(const SVGNode&) = delete;
    virtual ~SVGNode();

    /// The node as one of that kind, or null.
    template <class Kind>
    Kind* as() {
        return dynamic_cast<Kind*>(this);
    }

    // The element and its registration.

    const XmlElement& xml() const { return _xml; }
    /// Drops the children; they are parsed anew at the next render step.
    virtual void setXml(const XmlElement& xml);
    QString id() const { return _xml.attribute(u"id"); }
    QString guid() const { return _xml.attribute(u"__guid"); }
    /// Ends the node's own steps and takes it out of the registries. Its children and sprites stay.
    virtual void kill();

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

    virtual std::optional<QString> getAttribute(QStringView name, Lookup lookup = {}) const;
    /// A property of the `style` attribute wins over the attribute of that name.
    std::optional<QString> getStyleOrAttr(QStringView name, bool inherit = true) const {
        return getAttribute(name, {.inherit = inherit, .useStyles = true});
    }
    /// Sees `style` attributes only.
    virtual std::optional<QString> getStyle(QStringView name, bool inherit = true) const;
    /// The lenient number of `getStyleOrAttr`.
    double getNumber(QStringView name, double fallback = 0) const;
    /// The value of a colour property, with "currentColor" replaced; null when there is none.
    QString getColorText(QStringView name) const;
    /// The node's own size, never its parent's; a percentage is one of 1024 by 768.
    double getWidth() const;
    double getHeight() const;
    /// A length of a shape or a gradient on this node: a percentage is one of the parent's width or height.
    double resolveLength(QStringView text, Qt::Orientation direction) const;
    /// An attribute as such a length, 0 when absent.
    double getLength(QStringView name, Qt::Orientation direction) const {
        return resolveLength(getAttribute(name).value_or(QString()), direction);
    }
    QPointF getPoint(QStringView xName, QStringView yName) const {
        return {getLength(xName, Qt::Horizontal), getLength(yName, Qt::Vertical)};
    }

    // Changes.

    void setAttribute(const QString& name, const QString& value, const QString& namespaceUri = {});
    void setStyle(const QString& name, const QString& value);
    virtual void handleAttrChange(const QString& name, const QString& value, const QString& namespaceUri);
    bool invalidDisplay() const { return _invalidDisplay; }
    /// Schedules the render step for the next frame tick.
    virtual void invalidateDisplay();
    void invalidateChildren();
    /// Schedules the least work that shows a change of that attribute.
    void invalidateAttribute(QStringView name);

    // The tree.

    SVGNode* svgParent() const { return _svgParent; }
    const std::vector<SVGNode*>& svgChildren() const { return _svgChildren; }
    /// A new node without a parent; null for an element that the engine skips.
    SVGNode* parseNode(const XmlElement& element);
    void forceParse();
    /// These two make the document wait for the node's first render, and leave the XML alone.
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

    /// A node of the same kind on a deep copy of the XML; null for a kind that has no copy.
    virtual SVGNode* clone();
    bool isClone() const { return original != nullptr; }
    void registerClone(SVGNode& node);
    void unregisterClone(SVGNode& node);
    void updateClones();

    // Placement.

    void transformNode();
    static QTransform parseTransform(QStringView text, const QTransform& matrix = {}) {
        return TransformParser::parseTransform(text, matrix);
    }
    /// The `transform` attributes from the nearest root down to this node, the outermost applying first.
    QTransform transformsFromRoot() const;
    std::optional<QRectF> getViewBox() const;
    virtual void applyViewBox();

    // Painting.

    /// Every point that the shape has ever had: the box of its gradients.
    const Extent& bounds() const { return _bounds; }
    /// Brings the paint of a rendered node up to date at once, without making stroke records.
    void repaint();

    SVGDocument& document;
    /// The nearest `svg` node; a root is its own.
    SVGSVGNode* svgRoot;
    /// For a copy, the node that it was copied from.
    SVGNode* const original;
    /// The node whose copy masks this one.
    SVGNode* svgClipPathMask = nullptr;
    /// Set on such a copy, before it is attached.
    bool isMask = false;
    bool hasFill = false;

    /// Four roles, each inside the one before or the same sprite as it: the first carries the `transform`,
    /// the second the mask, the third the painting with its position, opacity and filters, the last the view
    /// box and the children. All are null for a text wrapper.
    SVGSpritePtr topSprite, clipSprite, drawSprite, viewBoxSprite;

protected:
    /// The roles that get a sprite of their own.
    struct OwnSprites {
        bool clip = false;
        bool draw = false;
        bool viewBox = false;
    };

    virtual OwnSprites ownSprites() const;
    virtual void createSVGSprites();
    virtual void registerSelf();
    virtual void unregisterSelf();

    /// The node's own value, without inheritance or defaults.
    virtual std::optional<QString> _getAttribute(QStringView name, bool useStyles) const;
    virtual std::optional<QString> _getStyle(QStringView name) const;
    static bool isInherited(QStringView name);

    /// The render step. It ends in `reportFirstRender`, or sees to it that something later does.
    virtual void drawNode();
    void reportFirstRender();
    /// The whole step of a container that is never shown.
    void drawHidden();
    void parseChildrenOnce();
    virtual void parseChildren();
    virtual void setAttributes();
    /// Carries "x", "y", "rotate" or "opacity" over to the draw sprite.
    virtual void loadAttribute(QStringView name);
    void setVisibility(bool visible, bool fromParent = false);
    /// The alpha of the draw sprite while the node is visible.
    virtual double visibleAlpha() const { return getNumber(u"opacity"); }
    /// Shows or hides the node by its own `display`, and tells which.
    bool applyDisplay();
    /// The second half of the step: the painting, its place and its effects.
    void drawContent();
    virtual void generateGraphicsCommands() { _graphicsCommands.clear(); }
    virtual void draw();
    /// The engine handles no pointer events.
    void attachEventListeners() {}
    void wakePatternReferers();

    /// How far the origin of "x" and "y" lies from the parent's draw sprite.
    virtual QPointF positionOffset() const { return {}; }
    void applyClipPathMask();
    void removeMask();
    void setupFilters();

    /// A copy of `target` for this node to hold; null also when it would have to contain itself.
    SVGNode* copyToHold(SVGNode& target);
    /// Shows a child or a copy on top of what `holder` has, and makes the document wait for it.
    void attach(SVGNode& node, Sprite& holder);
    /// Takes a node out of the registries and off the display. The caller drops it from the child list.
    void detach(SVGNode& node);
    virtual void onAdded() {}
    virtual void onRemoved() {}
    bool isHeldByUse() const;
    /// Whether the `use` that holds this copy answers for it.
    bool takesFromUse(QStringView name) const;

    XmlElement _xml;
    std::vector<SVGNode*> _svgChildren;
    std::vector<shape::GraphicsCommand> _graphicsCommands;
    Extent _bounds;
    bool _parsedChildren = false;

private:
    friend class RenderQueue;
    friend class SVGDocument;

    void parseStyle();
    void renderStep();
    void invalidateAttributeHandler();
    void setParent(SVGNode* parent);
    void insertChild(SVGNode& node, int index);
    template <class Kind>
    Kind* ancestorBelowRoot() const;

    SVGNode* _svgParent = nullptr;
    SVGNode* _maskAncestor = nullptr;
    std::vector<SVGNode*> _clones;
    StyleMap _styles;
    int _depth = 0;
    unsigned _invalidAttribute = INVALID_ATTR_NONE;
    bool _invalidDisplay = false;
    bool _initialRenderDone = false;
};

} // namespace qm
