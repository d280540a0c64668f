#pragma once

#include "runtime/Result.h"
#include "runtime/display/ImageLoaderView.h"

namespace qm {

struct BoxOptions {
    /// Of the sprite as a whole.
    double alpha = 1;
    bool centred = false;
    std::optional<Rgb> outlineColour;
    /// Twice the corners' radius.
    double cornerSize = 0;
};

/// The size that an image is brought to. It is scaled only when both sides are above 0.
struct ImageFit {
    double width = -1;
    double height = -1;
    bool keepAspect = false;
};

/// Plain boxes, tints, and conversions between views and pixels.
class ImageFunctions {
public:
    static SpritePtr createSpriteBox(double width, double height, Rgb colour, double fillAlpha = 1,
                                     const BoxOptions& options = {});
    /// Gives every pixel the colour and keeps its alpha. Returns `sprite`.
    static DisplayObjectPtr recolour(const DisplayObjectPtr& sprite, Rgb colour, bool includeChildren = true);

    /// Returns at once; the picture shows when it has been decoded.
    static std::shared_ptr<ImageLoaderView> dataToImage(const QByteArray& bytes);
    static std::shared_ptr<Bitmap> imageFromBitmapData(const QImage& data, const ImageFit& fit = {});
    /// A side that `fit` leaves out is as long as the object's own.
    static Result<QImage> imageToBitmapData(const DisplayObject& image, const ImageFit& fit = {});
    /// The copy of an object without extent is empty.
    static SpritePtr cloneImage(const DisplayObject& image);

    /// Puts the object, moved by half its size, into a new sprite.
    static SpritePtr imageCentered(const DisplayObjectPtr& image);
    /// Puts the object in the middle of an invisible box, squeezing each side that is too long.
    static SpritePtr imageCenteredWithin(const DisplayObjectPtr& image, double width, double height,
                                         std::optional<Rgb> colour = {});
};

} // namespace qm
