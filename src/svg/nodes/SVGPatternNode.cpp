/*
 * Paints a pattern's content into an image tile and fills other nodes with it. Size, position and
 * transform are read through the pattern that the node names, while the content and the cached
 * tile belong to the pattern that targetPattern() reaches.
 */
#include "svg/nodes/SVGPatternNode.h"

#include "runtime/display/Rasterise.h"
#include "runtime/formats/Images.h"
#include "svg/nodes/SVGSVGNode.h"
#include "svg/utils/SVGUnits.h"
#include "svg/utils/TransformParser.h"

namespace qm {

void SVGPatternNode::beginPatternFill(SVGNode& node) {
    const auto number = [this](QStringView name, double fallback) {
        const auto value = getAttribute(name);
        return value ? SVGUnits::parseNum(*value) : fallback;
    };
    SVGPatternNode& target = targetPattern();
    // Filed under the id of the target, which is the id that contentChanged() wakes.
    svgRoot()->addReference(node, target.id());

    const QSizeF size(std::trunc(number(u"width", topSprite()->width())),
                      std::trunc(number(u"height", topSprite()->height())));
    const QImage image = target.tile(size);
    if (image.isNull())
        return;
    const double pixelsPerUnit = image.width() / size.width();
    // Undoes the finer painting first, bringing tile pixels back to units, and then goes through
    // global coordinates into those of the painted node.
    const QTransform matrix = TransformParser::scaling(1 / pixelsPerUnit, 1 / pixelsPerUnit) *
                              parseTransform(getAttribute(u"patternTransform").value_or(QString())) *
                              drawSprite()->globalTransform() *
                              node.drawSprite()->globalTransform().inverted() *
                              TransformParser::translation(number(u"x", 0), number(u"y", 0));
    node.drawSprite()->graphics().beginBitmapFill(image, matrix);
}

SVGPatternNode& SVGPatternNode::targetPattern() {
    auto* source = dynamic_cast<SVGPatternNode*>(svgRoot()->getNodeByHref(getAttribute(u"href")));
    // A refused hop makes this pattern the end of the chain.
    const HrefHop hop(document.hrefChain);
    return source && hop.allowed() ? source->targetPattern() : *this;
}

void SVGPatternNode::contentChanged() {
    // The tile goes before the nodes are woken, or they would be filled with the old content.
    _tile = {};
    svgRoot()->invalidateReferers(id());
}

QImage SVGPatternNode::tile(QSizeF size) {
    constexpr double MAX_TILE_PIXELS = 4096 * 4096;
    // Pictures are shown larger than their units, so a small tile is painted finer than one pixel to a unit.
    constexpr double FINE_TILE_PIXELS = 512 * 512;
    constexpr double MAX_PIXELS_PER_UNIT = 4;
    constexpr QRgb OPAQUE_WHITE = 0xFFFFFFFF;
    // One tile is kept, so users of the same content that ask for different sizes replace each
    // other's.
    if (!_tile.isNull() && size == _tileSize)
        return _tile;
    const double units = size.width() * size.height();
    // Written as a negation so that NaN is refused as well.
    if (!(units >= 1 && units <= MAX_TILE_PIXELS))
        return {};
    // A tile of 200 by 200 units gives 262144 / 40000 = 6.55, whose root 2.56 is floored to 2, so
    // it is painted at 400 by 400 pixels. One of 100 by 50 would get 7 and is held to 4.
    const double pixelsPerUnit =
        std::clamp(std::floor(std::sqrt(FINE_TILE_PIXELS / units)), 1.0, MAX_PIXELS_PER_UNIT);
    const QSizeF pixels = size * pixelsPerUnit;
    if (!document.budget.spend(pixels.width() * pixels.height() * sizeof(QRgb)))
        return {};
    _tileSize = size;
    _tile = Images::create(pixels.width(), pixels.height(), OPAQUE_WHITE).valueOr({});
    if (!_tile.isNull())
        rasterise(*topSprite(), _tile, QTransform::fromScale(pixelsPerUnit, pixelsPerUnit),
                  document.budget.msLeft());
    return _tile;
}

} // namespace qm
