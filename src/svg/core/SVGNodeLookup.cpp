// How a node finds the value of an attribute or a style property: its own, else its parent's.
#include "svg/SVGViewer.h"
#include "svg/core/SVGNode.h"
#include "svg/nodes/SVGSVGNode.h"
#include "svg/utils/SVGUnits.h"

namespace qm {
namespace {

// An explicit `inherit` counts as no value, which sends the search on to the parent.
bool answers(const std::optional<QString>& value) {
    return value && *value != u"inherit";
}

// A missing length is the whole base, as if it were 100%.
double lengthOr(const std::optional<QString>& value, double base) {
    return value ? SVGUnits::parseNumPct(*value, base) : base;
}

} // namespace

std::optional<QString> SVGNode::_getAttribute(QStringView name, bool useStyles) const {
    return _lookup.ownAttribute(name, useStyles);
}

std::optional<QString> SVGNode::getAttribute(QStringView name, Lookup lookup) const {
    if (auto own = _getAttribute(name, lookup.useStyles); answers(own))
        return own;
    // Answered before the parent is asked, so opacity is never inherited: under a group with 0.5,
    // a node without its own gets 1.
    if (name == u"opacity")
        return QStringLiteral("1");
    if (lookup.inherit && _svgParent && NodeLookup::isInherited(name))
        return _svgParent->getAttribute(name, lookup);
    return std::nullopt;
}

// Unlike `getAttribute`, this climbs for any property and does not ask `isInherited`.
std::optional<QString> SVGNode::getStyle(QStringView name, bool inherit) const {
    if (auto own = _getStyle(name); answers(own))
        return own;
    return inherit && _svgParent ? _svgParent->getStyle(name, true) : std::nullopt;
}

// The fallback stands in for a missing value only; a text that is present goes to the parser,
// whatever it holds.
double SVGNode::getNumber(QStringView name, double fallback) const {
    const auto value = getStyleOrAttr(name);
    return value ? SVGUnits::parseNum(*value) : fallback;
}

// Replaces `currentColor` by the value of `color`, one step deep. The result is empty if the value
// needed is not set.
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

// Percentages are taken of the parent's size, or of the node's own where it has no parent: `25%`
// in a parent 400 wide gives 100. `getWidth` differs, for it measures its percentages by the
// viewer.
double SVGNode::resolveLength(QStringView text, Qt::Orientation direction) const {
    if (!text.contains(u'%'))
        return SVGUnits::parseNum(text);
    const SVGNode& base = _svgParent ? *_svgParent : *this;
    return SVGUnits::parseNumPct(text, direction == Qt::Horizontal ? base.getWidth() : base.getHeight());
}

double SVGNode::getLength(QStringView name, Qt::Orientation direction) const {
    return resolveLength(getAttribute(name).value_or(QString()), direction);
}

QPointF SVGNode::getPoint(QStringView xName, QStringView yName) const {
    return {getLength(xName, Qt::Horizontal), getLength(yName, Qt::Vertical)};
}

} // namespace qm
