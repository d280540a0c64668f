// How a node finds the value of an attribute or a style property.
#include "svg/SVGViewer.h"
#include "svg/core/SVGNode.h"
#include "svg/nodes/SVGSVGNode.h"
#include "svg/nodes/SVGUseNode.h"
#include "svg/nodes/StructuralNodes.h"
#include "svg/utils/SVGUnits.h"

namespace qm {
namespace {

/// Everything in a mask is a solid silhouette, whatever it says of itself.
std::optional<QString> maskPaint(QStringView name) {
    if (name == u"opacity" || name == u"fill-opacity" || name == u"stroke-width" || name == u"stroke-opacity")
        return QStringLiteral("1");
    if (name == u"fill")
        return QStringLiteral("black");
    if (name == u"stroke")
        return QStringLiteral("none");
    return std::nullopt;
}

std::optional<QString> unlessEmpty(const QString* value) {
    return value && !value->isEmpty() ? std::optional(*value) : std::nullopt;
}

bool answers(const std::optional<QString>& value) {
    return value && *value != u"inherit";
}

double lengthOr(const std::optional<QString>& value, double base) {
    return value ? SVGUnits::parseNumPct(*value, base) : base;
}

} // namespace

bool SVGNode::isInherited(QStringView name) {
    return std::ranges::find(ATTRIBUTES_NOT_INHERITED, name) == ATTRIBUTES_NOT_INHERITED.end();
}

// A `use` sizes only the viewport of a symbol or an `svg` that it holds. Drawing programs write the page
// size on every `use`, which must not stretch a rectangle to the page.
bool SVGNode::takesFromUse(QStringView name) const {
    if (name == u"x" || name == u"y" || name == u"transform")
        return false;
    return (name != u"width" && name != u"height") || dynamic_cast<const SVGSymbolNode*>(this) ||
           svgRoot == this;
}

bool SVGNode::isHeldByUse() const {
    return isClone() && _svgParent && _svgParent->as<SVGUseNode>();
}

std::optional<QString> SVGNode::_getAttribute(QStringView name, bool useStyles) const {
    if (_maskAncestor) {
        if (name == u"filter")
            return QStringLiteral("none");
        if (auto fixed = maskPaint(name))
            return fixed;
    }
    if (name == u"href")
        return unlessEmpty(_xml.findAttribute(xlink, name));
    if (name == u"base") {
        if (auto base = unlessEmpty(_xml.findAttribute(aaa, name)))
            return base;
    }
    // Unlike in a browser, what a `use` says wins over its copy's own values.
    if (isHeldByUse() && takesFromUse(name)) {
        if (auto value = _svgParent->_getAttribute(name, true))
            return value;
    }
    if (useStyles) {
        if (auto value = _styles.find(name))
            return value;
    }
    const QString* value = _xml.findAttribute(name);
    return value ? std::optional(*value) : std::nullopt;
}

std::optional<QString> SVGNode::getAttribute(QStringView name, Lookup lookup) const {
    if (auto own = _getAttribute(name, lookup.useStyles); answers(own))
        return own;
    if (name == u"opacity")
        return QStringLiteral("1");
    if (lookup.inherit && _svgParent && isInherited(name))
        return _svgParent->getAttribute(name, lookup);
    return std::nullopt;
}

std::optional<QString> SVGNode::_getStyle(QStringView name) const {
    if (auto fixed = _maskAncestor ? maskPaint(name) : std::nullopt)
        return fixed;
    if (auto value = isHeldByUse() ? _svgParent->getStyle(name, false) : std::nullopt)
        return value;
    return _styles.find(name);
}

std::optional<QString> SVGNode::getStyle(QStringView name, bool inherit) const {
    if (auto own = _getStyle(name); answers(own))
        return own;
    return inherit && _svgParent ? _svgParent->getStyle(name, true) : std::nullopt;
}

double SVGNode::getNumber(QStringView name, double fallback) const {
    const auto value = getStyleOrAttr(name);
    return value ? SVGUnits::parseNum(*value) : fallback;
}

QString SVGNode::getColorText(QStringView name) const {
    const QString value = getStyleOrAttr(name).value_or(QString());
    return value == u"currentColor" ? getStyleOrAttr(u"color").value_or(QString()) : value;
}

double SVGNode::getWidth() const {
    return lengthOr(getAttribute(u"width"), SVGViewer::getWidth());
}

double SVGNode::getHeight() const {
    return lengthOr(getAttribute(u"height"), SVGViewer::getHeight());
}

double SVGNode::resolveLength(QStringView text, Qt::Orientation direction) const {
    if (!text.contains(u'%'))
        return SVGUnits::parseNum(text);
    const SVGNode& base = _svgParent ? *_svgParent : *this;
    return SVGUnits::parseNumPct(text, direction == Qt::Horizontal ? base.getWidth() : base.getHeight());
}

} // namespace qm
