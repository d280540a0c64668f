#include "svg/nodes/SVGPatternNode.h"

#include "runtime/display/Rasterise.h"
#include "runtime/formats/Images.h"
#include "svg/nodes/SVGSVGNode.h"
#include "svg/utils/SVGUnits.h"

namespace qm {

void SVGPatternNode::beginPatternFill(SVGNode& node) {
    const auto number = [this](QStringView name, double fallback) {
        const auto value = getAttribute(name);
        return value ? SVGUnits::parseNum(*value) : fallback;
    };
    SVGPatternNode& target = targetPattern();
    svgRoot->addReference(node, target.id());

    const QImage image = target.tile({std::trunc(number(u"width", topSprite->width())),
                                      std::trunc(number(u"height", topSprite->height()))});
    if (image.isNull())
        return;
    const QTransform matrix = parseTransform(getAttribute(u"patternTransform").value_or(QString())) *
                              drawSprite->globalTransform() * node.drawSprite->globalTransform().inverted() *
                              TransformParser::translation(number(u"x", 0), number(u"y", 0));
    node.drawSprite->graphics().beginBitmapFill(image, matrix);
}

SVGPatternNode& SVGPatternNode::targetPattern() {
    auto* source = dynamic_cast<SVGPatternNode*>(svgRoot->getNodeByHref(getAttribute(u"href")));
    const HrefHop hop(document.hrefChain);
    return source && hop.allowed() ? source->targetPattern() : *this;
}

void SVGPatternNode::contentChanged() {
    _tile = {};
    svgRoot->invalidateReferers(id());
}

QImage SVGPatternNode::tile(QSizeF size) {
    constexpr double MAX_TILE_PIXELS = 4096 * 4096;
    constexpr QRgb OPAQUE_WHITE = 0xFFFFFFFF;
    if (!_tile.isNull() && size == _tile.size())
        return _tile;
    const double pixels = size.width() * size.height();
    if (!(pixels >= 1 && pixels <= MAX_TILE_PIXELS) || !document.budget.spend(pixels * sizeof(QRgb)))
        return {};
    _tile = Images::create(size.width(), size.height(), OPAQUE_WHITE).valueOr({});
    if (!_tile.isNull())
        rasterise(*topSprite, _tile, {}, document.budget.msLeft());
    return _tile;
}

} // namespace qm
