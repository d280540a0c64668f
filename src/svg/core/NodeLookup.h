#pragma once

#include "runtime/formats/Xml.h"
#include "svg/core/StyleMap.h"

#include <array>

namespace qm {

class RenderBudget;
class SVGNode;

/// Where a lookup may search beyond the element's own attributes.
struct Lookup {
    bool inherit = true;
    bool useStyles = false;
};

/// Where one node finds a value of its own: the fixed paint of a mask, the `use` that holds a copy, the
/// node's `style` attribute, whose properties it keeps, and the element. Inheritance and the document
/// defaults are the node's, which kinds of node extend.
class NodeLookup {
public:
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

    explicit NodeLookup(const SVGNode& node) : _node(node) {}

    static bool isInherited(QStringView name);

    /// Reads the element's `style` attribute, and ends it with ";" when it holds none.
    void parseStyle(XmlElement& xml, RenderBudget& budget);
    /// The text of a `style` attribute that holds the same properties, with that one set.
    QString styleWith(QStringView name, QStringView value) const { return _styles.textWith(name, value); }

    /// The node's own value, without inheritance or defaults.
    std::optional<QString> ownAttribute(QStringView name, bool useStyles) const;
    std::optional<QString> ownStyle(QStringView name) const;
    /// Whether the node is the copy that a `use` holds, whose values win over the copy's own.
    bool isHeldByUse() const;

private:
    bool takesFromUse(QStringView name) const;

    const SVGNode& _node;
    StyleMap _styles;
};

} // namespace qm
