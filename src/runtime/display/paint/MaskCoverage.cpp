#include "runtime/display/paint/MaskCoverage.h"

#include "runtime/display/Sprite.h"
#include "runtime/display/paint/Renderer.h"

namespace qm {
namespace {

/// The object, if it is a sprite that shows all of its drawing and children.
const Sprite* asPlainSprite(const DisplayObject& object) {
    return object.mask() || object.clipRect() ? nullptr : dynamic_cast<const Sprite*>(&object);
}

} // namespace

std::optional<QRectF> MaskCoverage::asRectangle(const DisplayObject& mask) {
    const Sprite* sprite = asPlainSprite(mask);
    if (!sprite || !sprite->_graphics || sprite->numChildren() > 0)
        return {};
    return sprite->_graphics->shapes().asRectangle();
}

bool MaskCoverage::covers(const DisplayObject& mask, QPointF point) {
    std::vector<Leaf> leaves;
    collect(mask, {}, leaves);
    return std::ranges::any_of(leaves, [point](const Leaf& leaf) {
        const QPointF local = leaf.transform.inverted().map(point);
        return leaf.shapes ? leaf.shapes->contains(local) : leaf.object->bounds().contains(local);
    });
}

const QImage& MaskCoverage::update(const DisplayObject& mask, const QTransform& transform, QSize size,
                                   const RenderOptions& options) {
    std::vector<Leaf> leaves;
    collect(mask, transform, leaves);
    if (_image.size() != size || leaves.size() < _painted.size() ||
        !std::equal(_painted.begin(), _painted.end(), leaves.begin(), continues)) {
        _image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        _image.fill(0);
        _painted.clear();
    }

    for (size_t index = 0; index < leaves.size(); ++index) {
        const Leaf& leaf = leaves[index];
        const bool known = index < _painted.size();
        if (known && _painted[index].progress.segments == leaf.progress.segments)
            continue;
        Renderer renderer(_image, _image.rect(), leaf.transform,
                          {.unit = options.unit,
                           .coverage = true,
                           .limit = options.limit,
                           .layerPixels = options.layerPixels});
        if (leaf.shapes)
            renderer.drawShapes(*leaf.shapes, known ? _painted[index].progress : ShapeList::Progress());
        else
            renderer.drawContent(*leaf.object);
    }
    _painted = std::move(leaves);
    return _image;
}

void MaskCoverage::collect(const DisplayObject& object, const QTransform& transform,
                           std::vector<Leaf>& leaves) {
    if (!Geometry::usable(transform))
        return;
    const Sprite* sprite = asPlainSprite(object);
    if (!sprite) {
        leaves.push_back({&object, nullptr, transform, {.epoch = object.revision()}});
        return;
    }
    if (sprite->_graphics) {
        const ShapeList& shapes = sprite->_graphics->shapes();
        leaves.push_back({&object, &shapes, transform, shapes.progress()});
    }
    for (const DisplayObjectPtr& child : sprite->children()) {
        if (child->visible() && !child->isMask())
            collect(*child, child->transform() * transform, leaves);
    }
}

bool MaskCoverage::continues(const Leaf& before, const Leaf& now) {
    return before.shapes == now.shapes && before.progress.epoch == now.progress.epoch &&
           before.transform == now.transform &&
           (before.progress.resumable || before.progress.segments == now.progress.segments);
}

} // namespace qm
