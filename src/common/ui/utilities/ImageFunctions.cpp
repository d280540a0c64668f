/*
 * Builds simple box sprites, tints display objects, and converts between display objects and pixel
 * images. Both directions of conversion take their scale from one helper, so a requested size
 * means the same whether an image is shown or rasterised. Copying goes through pixels as well: the
 * object is rasterised and the result is wrapped in a bitmap. The centring functions work on the
 * object they are given and not on a copy, so its new position, size or tint is also seen by the
 * caller.
 */
#include "common/ui/utilities/ImageFunctions.h"

#include "runtime/display/Rasterise.h"
#include "runtime/formats/Images.h"

namespace qm {
namespace {

// The identity transform means "leave the size alone". It is also the answer for an empty natural
// size, by which the divisions below could not be made. With `keepAspect` the smaller factor wins:
// 200 x 100 brought to 100 x 100 gives 0.5 and 1, so the result is 100 x 50.
QTransform scalingFor(QSizeF natural, const ImageFit& fit) {
    if (fit.width <= 0 || fit.height <= 0 || natural.isEmpty())
        return {};
    const double x = fit.width / natural.width();
    const double y = fit.height / natural.height();
    const double uniform = std::min(x, y);
    return fit.keepAspect ? QTransform::fromScale(uniform, uniform) : QTransform::fromScale(x, y);
}

} // namespace

SpritePtr ImageFunctions::createSpriteBox(double width, double height, Rgb colour, double fillAlpha,
                                          const BoxOptions& options) {
    auto box = std::make_shared<Sprite>();
    Graphics& pen = box->graphics();
    if (options.outlineColour)
        pen.lineStyle({.width = 1, .colour = *options.outlineColour});
    pen.beginFill(colour, fillAlpha);
    // Puts the sprite's own origin in the middle of the box: one of 40 x 20 is drawn from (-20,
    // -10).
    const QPointF corner = options.centred ? QPointF(-width / 2, -height / 2) : QPointF();
    if (options.cornerSize > 0)
        pen.drawRoundRect(corner.x(), corner.y(), width, height, options.cornerSize, options.cornerSize);
    else
        pen.drawRect(corner.x(), corner.y(), width, height);
    pen.endFill();
    box->setAlpha(options.alpha);
    return box;
}

DisplayObjectPtr ImageFunctions::recolour(const DisplayObjectPtr& sprite, Rgb colour, bool includeChildren) {
    const auto tint = ColourTransform::tint(colour);
    sprite->setColourTransform(tint);
    if (const auto* container = dynamic_cast<Sprite*>(sprite.get()); container && includeChildren) {
        // Reaches the direct children only; the transforms of their own children are left as they
        // are.
        for (const auto& child : container->children())
            child->setColourTransform(tint);
    }
    return sprite;
}

std::shared_ptr<ImageLoaderView> ImageFunctions::dataToImage(const QByteArray& bytes) {
    auto loader = std::make_shared<ImageLoaderView>();
    loader->loadBytes(bytes);
    return loader;
}

std::shared_ptr<Bitmap> ImageFunctions::imageFromBitmapData(const QImage& data, const ImageFit& fit) {
    auto bitmap = std::make_shared<Bitmap>(data);
    bitmap->setTransform(scalingFor(data.size(), fit));
    return bitmap;
}

Result<QImage> ImageFunctions::imageToBitmapData(const DisplayObject& image, const ImageFit& fit) {
    const QRectF bounds = image.bounds();
    auto pixels = Images::create(fit.width > 0 ? fit.width : bounds.width(),
                                 fit.height > 0 ? fit.height : bounds.height());
    if (pixels) {
        // The left factor is applied first, so the object's corner reaches the origin before
        // anything is scaled. With a left edge at 10 and a factor of 0.5 that gives 0; in the
        // other order it would give 5 - 10 = -5 and cut the picture off.
        const auto toOrigin = QTransform::fromTranslate(-bounds.left(), -bounds.top());
        rasterise(image, *pixels, toOrigin * scalingFor(bounds.size(), fit));
    }
    return pixels;
}

SpritePtr ImageFunctions::cloneImage(const DisplayObject& image) {
    auto holder = std::make_shared<Sprite>();
    // A failed conversion puts an empty image here, so the holder has one bitmap child either way.
    holder->add<Bitmap>(imageToBitmapData(image).valueOr({}));
    return holder;
}

SpritePtr ImageFunctions::imageCentered(const DisplayObjectPtr& image) {
    image->setPosition(image->width() / 2, image->height() / 2);
    auto holder = std::make_shared<Sprite>();
    holder->addChild(image);
    return holder;
}

SpritePtr ImageFunctions::imageCenteredWithin(const DisplayObjectPtr& image, double width, double height,
                                              std::optional<Rgb> colour) {
    auto box = createSpriteBox(width, height, 0x000000, 0);
    if (colour)
        recolour(image, *colour, false);
    // Each side is squeezed by itself, so the proportions can change: 300 x 50 in a box of 100 x
    // 100 becomes 100 x 50.
    if (image->width() > width)
        image->setWidth(width);
    if (image->height() > height)
        image->setHeight(height);
    // Reads the size again, so it has to follow the squeezing. The 100 x 50 object lands at (0,
    // 25).
    image->setPosition((width - image->width()) / 2, (height - image->height()) / 2);
    box->addChild(image);
    return box;
}

} // namespace qm
