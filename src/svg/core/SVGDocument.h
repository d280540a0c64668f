#pragma once

#include "svg/core/HrefHop.h"
#include "svg/core/ImageLoader.h"
#include "svg/core/RefererRegistry.h"
#include "svg/core/RenderBudget.h"
#include "svg/core/RenderQueue.h"
#include "svg/core/SVGNode.h"

namespace qm {

class SVGFontNode;
class SVGViewer;

/// Owns every node of one document, copies and detached ones included, so that nodes can point at each other
/// freely and all end together. It also holds what the document's roots share; `SVGSVGNode` operates on that.
class SVGDocument : public std::enable_shared_from_this<SVGDocument> {
public:
    struct Registries {
        QHash<QString, SVGNode*> idLookup;
        QHash<QString, SVGNode*> guidLookup;
        RefererRegistry referersById;
        QHash<QString, SVGFontNode*> fonts;
    };

    /// The viewer must outlive the document, or stop it first.
    SVGDocument(SVGViewer& viewer, const XmlElement& xml);

    SVGSVGNode& topRoot() const { return *_topRoot; }

    /// A new node, registered and scheduled but without a parent.
    template <class Node>
    Node* make(SVGSVGNode* root, const XmlElement& xml, SVGNode* original) {
        auto node = std::make_unique<Node>(SVGNode::Source{*this, root, original});
        Node* made = node.get();
        adopt(std::move(node), xml);
        return made;
    }

    /// Ends all rendering and loading for good.
    void stop();
    bool stopped() const { return _stopped; }

    SVGViewer& viewer;
    RenderBudget budget;
    RenderQueue queue{*this};
    Registries registries;
    std::vector<SVGNode*> fontListeners;
    std::map<QString, ImageLoader> imageCache;
    HrefHop::Chain hrefChain;
    int pendingRenderCount = 0;
    bool firedOnLoad = false;

private:
    void adopt(std::unique_ptr<SVGNode> node, const XmlElement& xml);

    std::vector<std::unique_ptr<SVGNode>> _nodes;
    SVGSVGNode* _topRoot = nullptr;
    bool _stopped = false;
};

} // namespace qm
