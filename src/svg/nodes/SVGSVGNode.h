#pragma once

#include "svg/core/SVGDocument.h"
#include "svg/events/SVGEvent.h"

namespace qm {

/// The node of an `svg` element. It ends every lookup with the document defaults, and is the way to what the
/// whole document shares: the operations below act on the same state from the top root and from nested ones.
/// The top root raises `SVGEvent::SVGLoad` and then `COMPLETE`, once, when every node has rendered.
class SVGSVGNode : public SVGNode, public EventDispatcher {
public:
    explicit SVGSVGNode(const Source& source);

    /// Ignores a null element.
    void setXml(const XmlElement& xml) override;
    std::optional<QString> getAttribute(QStringView name, Lookup lookup = {}) const override;
    /// Never asks further up.
    std::optional<QString> getStyle(QStringView name, bool inherit = false) const override;

    /// Listens at the root that raises the event.
    Subscription addEventListener(Event<SVGEvent> event, std::function<void(const SVGEvent&)> handler);

    void renderPending() { ++document.pendingRenderCount; }
    void renderFinished();
    bool isLoaded() const { return document.firedOnLoad; }
    void handleOnLoad();

    /// The node that registered last holds an id, and unregistering any node of that id frees it.
    void registerNode(SVGNode& node);
    void unregisterNode(SVGNode& node);
    void registerID(SVGNode& node);
    void unregisterID(SVGNode& node);
    void registerGUID(SVGNode& node) { document.registries.guidLookup.insert(node.guid(), &node); }
    void unregisterGUID(SVGNode& node) { document.registries.guidLookup.remove(node.guid()); }
    SVGNode* getNode(const QString& id) const { return document.registries.idLookup.value(id); }
    SVGNode* getNodeByGUID(const QString& guid) const { return document.registries.guidLookup.value(guid); }
    /// The node that an `href` names. Its first character is taken for the "#" unseen.
    SVGNode* getNodeByHref(const std::optional<QString>& href) const {
        return href ? getNode(href->mid(1)) : nullptr;
    }

    void addReference(SVGNode& node, const QString& id) { document.registries.referersById.add(node, id); }
    void deleteReference(SVGNode& node, const QString& id) {
        document.registries.referersById.remove(node, id);
    }
    /// Makes every node that refers to the id render again.
    void invalidateReferers(const QString& id);

    void registerFont(SVGFontNode& font);
    void unregisterFont(const SVGFontNode& font);
    SVGFontNode* getFont(const QString& name) const { return document.registries.fonts.value(name); }
    void registerFontListener(SVGNode& node) { document.fontListeners.push_back(&node); }
    void unregisterFontListener(SVGNode& node) { std::erase(document.fontListeners, &node); }

    void loadImage(const QString& address, SVGImageNode& imageNode);

    /// The engine runs neither animations nor scripts.
    void updateAnimations() {}
    void handleScript(const QString& /*script*/) {}
    void addActionListener(const QString& /*type*/, SVGNode& /*target*/) {}
    void removeActionListener(const QString& /*type*/, SVGNode& /*target*/) {}

    /// Takes a new view-box matrix; the top root shows it panned and zoomed.
    void setViewBoxMatrix(const QTransform& matrix);
    /// Shows the last view-box matrix under `currentTranslate` and `currentScale`.
    void zoomAndPan();

    /// Null for the top root.
    SVGSVGNode* parentSVGRoot;
    QString title;
    double currentScale = 1;
    QPointF currentTranslate;

protected:
    OwnSprites ownSprites() const override;
    void registerSelf() override;
    void unregisterSelf() override;

private:
    QTransform _lastVBMatrix;
};

} // namespace qm
