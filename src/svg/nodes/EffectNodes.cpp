/*
 * Turns the last Gaussian blur among a filter's children into one blur, sized by the transforms of
 * the node it is for. `SVGNode::setupFilters` asks for it and divides that scale out again.
 */
#include "svg/nodes/EffectNodes.h"

#include "svg/utils/NumberScanner.h"
#include "svg/utils/SVGUnits.h"

namespace qm {

std::vector<BlurFilter> SVGFilterNode::getFilters(const SVGNode& objectToFilter) const {
    constexpr double WIDTH_PER_DEVIATION = 1.5;
    constexpr int PASSES = 8;

    const std::vector<XmlElement> primitives = _xml.children();
    const auto blur = std::find_if(primitives.rbegin(), primitives.rend(), [](const XmlElement& primitive) {
        return primitive.namespaceUri() == svg && primitive.localName() == u"feGaussianBlur";
    });
    if (blur == primitives.rend())
        return {};

    const QString text = blur->hasAttribute(u"stdDeviation") ? blur->attribute(u"stdDeviation") : "4";
    const std::vector<QStringView> deviations = NumberScanner::splitList(text);
    const double x = deviations.empty() ? 0 : SVGUnits::parseNum(deviations[0]);
    // A single number serves both axes. With `2` and a node scaled by 3, each comes to 2 * 3 * 1.5
    // = 9.
    const double y = deviations.size() < 2 ? x : SVGUnits::parseNum(deviations[1]);
    const QTransform matrix = objectToFilter.transformsFromRoot();
    return {{x * matrix.m11() * WIDTH_PER_DEVIATION, y * matrix.m22() * WIDTH_PER_DEVIATION, PASSES}};
}

} // namespace qm
