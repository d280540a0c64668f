/*
 * Creates the top root from the XML, takes each new node into ownership at a charge to the budget,
 * and on stopping empties the queue and cancels the image loaders.
 */
#include "svg/core/SVGDocument.h"

#include "svg/nodes/SVGSVGNode.h"

namespace qm {

SVGDocument::SVGDocument(SVGViewer& viewer, const XmlElement& xml) : viewer(viewer) {
    _topRoot = make<SVGSVGNode>(nullptr, xml, nullptr);
}

void SVGDocument::adopt(std::unique_ptr<SVGNode> node, const XmlElement& xml) {
    budget.spend(RenderBudget::NODE);
    // Owned before `begin`, which hands out pointers to the node.
    SVGNode& added = *_nodes.emplace_back(std::move(node));
    added.begin(xml);
}

void SVGDocument::stop() {
    _stopped = true;
    queue.clear();
    for (auto& [address, loader] : imageCache)
        loader.cancel();
}

} // namespace qm
