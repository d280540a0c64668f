#pragma once

#include "runtime/display/Bitmap.h"
#include "svg/core/SVGNode.h"

namespace qm {

/// An `image` element: a raster picture from a Base64 data URI or a web address. It makes no stroke records,
/// and the document waits until the picture is shown or has failed.
class SVGImageNode : public SVGNode {
public:
    using SVGNode::SVGNode;

    void onImageLoaded(const QImage& picture);
    void onImageError() { reportFirstRender(); }
    /// The part of the picture that is kept when the node's mask or clip path is a single `rect`.
    std::optional<QRectF> getClipRect() const;

    void handleAttrChange(const QString& name, const QString& value, const QString& namespaceUri) override;
    /// Fits the picture into the node's width and height.
    void applyViewBox() override;

    /// Null while no picture is shown.
    const std::shared_ptr<Bitmap>& bitmap() const { return _bitmap; }

protected:
    void drawNode() override;

private:
    void load();
    void decodeEmbedded(const QString& base64);
    QImage opaquePart(const QImage& picture, const QRectF& part);
    void dropBitmap();
    void finish();

    std::shared_ptr<Bitmap> _bitmap;
    std::optional<QRectF> _clipRect;
    /// Of the whole picture.
    QSizeF _imageSize;
    bool _embedded = false;
    Subscription _decoding;
};

} // namespace qm
