#pragma once

#include "svg/core/SVGNode.h"

/// Which kind of node each element becomes.
namespace qm::ElementTable {

/// Goes by the local name in any letter case, whatever its namespace. Null for an element that is skipped
/// with all its content, and for a copy of a kind that has none.
SVGNode* makeNode(SVGSVGNode& root, const XmlElement& element, SVGNode* original);

} // namespace qm::ElementTable
