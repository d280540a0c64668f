#pragma once

#include "svg/core/SVGNode.h"

namespace qm {

/// A `use` element. Each render step replaces what it holds with a new copy of the node that it names, or
/// makes it wait for that node. The document does not wait with it.
class SVGUseNode : public SVGNode {
public:
    using SVGNode::SVGNode;

    void handleAttrChange(const QString& name, const QString& value, const QString& namespaceUri) override;

protected:
    void drawNode() override;
    void setAttributes() override;
    /// The copy takes the opacity over, so it must not apply here too.
    double visibleAlpha() const override { return 1; }

private:
    void copyTarget(const QString& id);
};

} // namespace qm
