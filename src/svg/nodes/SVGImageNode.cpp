/*
 * Shows a raster picture on the node's draw sprite. The first draw starts a load, either a decode
 * on a later turn for embedded data or a request through the root for an address, and both end in
 * onImageLoaded() or onImageError(). Later draws find the bitmap and go straight to finish(),
 * which masks and fits it. Success and failure both report the first render, because the document
 * waits for it.
 */
#include "svg/nodes/SVGImageNode.h"

#include "runtime/Turn.h"
#include "runtime/formats/Images.h"
#include "runtime/time/Clock.h"
#include "svg/SVGViewer.h"
#include "svg/nodes/SVGSVGNode.h"
#include "svg/nodes/ShapeNodes.h"
#include "svg/utils/Base64.h"
#include "svg/utils/SVGUnits.h"
#include "svg/utils/TransformParser.h"

#include <QRegularExpression>

namespace qm {

void SVGImageNode::drawNode() {
    parseChildrenOnce();
    setAttributes();
    transformNode();
    if (_bitmap)
        finish();
    else
        load();
}

void SVGImageNode::load() {
    static const QRegularExpression DATA_URI("^data:[a-z/]*;base64,");
    // A draw may come again before the timeout has run; cancelling keeps one decode pending at
    // most.
    _decoding.cancel();
    const auto href = getAttribute(u"href");
    if (!href)
        return onImageError();

    const QRegularExpressionMatch prefix = DATA_URI.match(*href);
    _embedded = prefix.hasMatch();
    if (_embedded) {
        // The lambda owns a copy of the text, and capturedEnd() is the index just past the comma,
        // where the Base64 starts.
        _decoding = Clock::setTimeout(
            0, [this, uri = *href, start = prefix.capturedEnd()] { decodeEmbedded(uri.mid(start)); });
    } else if (getAttribute(u"width") && getAttribute(u"height")) {
        svgRoot()->loadImage(getAttribute(u"base").value_or(QString()) + *href, *this);
    } else {
        onImageError();
    }
}

void SVGImageNode::decodeEmbedded(const QString& base64) {
    Turn::keepAlive(document.shared_from_this());
    if (const auto picture = ImageLoader::decode(Base64::decode(base64), document))
        onImageLoaded(*picture);
    else
        onImageError();
}

void SVGImageNode::onImageLoaded(const QImage& picture) {
    // Taken before any cut, since applyViewBox() scales by the size of the whole picture.
    _imageSize = picture.size();
    _clipRect = getClipRect();
    const QImage shown = _clipRect ? opaquePart(picture, *_clipRect) : picture;
    // Returning here leaves a bitmap that is already shown in place.
    if (shown.isNull())
        return onImageError();

    document.viewer.containsBitmap = true;
    document.viewer.bitmapData = _clipRect || _embedded ? shown : QImage();
    // Without this, a second load would leave two bitmaps on the sprite.
    dropBitmap();
    _bitmap = drawSprite()->add<Bitmap>(shown);
    if (_clipRect)
        _bitmap->setPosition(_clipRect->topLeft());
    applyDisplay();
    finish();
}

QImage SVGImageNode::opaquePart(const QImage& picture, const QRectF& part) {
    const auto isPixelCount = [](double value, double least) {
        return value >= least && value <= Images::MAX_SIDE;
    };
    const double bytes = part.width() * part.height() * RenderBudget::PIXEL;
    // The ranges are tested while the values are still doubles, because converting one that does
    // not fit an int is undefined. NaN fails the comparisons too. A part that needs more than half
    // of the bytes left is refused.
    if (!isPixelCount(part.width(), 1) || !isPixelCount(part.height(), 1) ||
        !isPixelCount(std::abs(part.x()) + std::abs(part.y()), 0) || bytes > document.budget.bytesLeft() / 2)
        return {};
    document.budget.spend(bytes);
    // The format without alpha makes the pixels opaque; the second conversion returns to one that
    // has alpha.
    return picture.copy(int(part.x()), int(part.y()), int(part.width()), int(part.height()))
        .convertToFormat(QImage::Format_RGB32)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

std::optional<QRectF> SVGImageNode::getClipRect() const {
    const SVGNode* clip = placement().maskSourceNode();
    if (!clip || clip->svgChildren().size() != 1 || !clip->svgChildren().front()->as<SVGRectNode>())
        return std::nullopt;

    const SVGNode& rect = *clip->svgChildren().front();
    const auto pair = [this](const SVGNode& node, QStringView across, QStringView down) {
        return QPointF(SVGUnits::parseNumPct(node.getStyleOrAttr(across).value_or(QString()), getWidth()),
                       SVGUnits::parseNumPct(node.getStyleOrAttr(down).value_or(QString()), getHeight()));
    };
    const QPointF size = pair(rect, u"width", u"height");
    // Relative to the image's own corner: a rect at `x` 30 over an image at `x` 10 starts 20 into
    // the picture. Percentages are taken of the image's width and height.
    return QRectF(pair(rect, u"x", u"y") - pair(*this, u"x", u"y"), QSizeF(size.x(), size.y()));
}

// Patterns are woken after the picture is masked and fitted, so that their tiles can show it that
// way.
void SVGImageNode::finish() {
    applyClipPathMask();
    applyViewBox();
    wakePatternReferers();
    reportFirstRender();
}

void SVGImageNode::applyViewBox() {
    const QSizeF box(getWidth(), getHeight());
    // May be called before a picture has arrived. The negated test also turns away a NaN size.
    if (!_bitmap || !(box.width() > 0 && box.height() > 0))
        return;
    const QRectF place =
        TransformParser::fit(_imageSize, box, getAttribute(u"preserveAspectRatio").value_or(QString()));
    _bitmap->setScale(place.width() / _imageSize.width(), place.height() / _imageSize.height());
    _bitmap->setPosition(place.topLeft() + _clipRect.value_or(QRectF()).topLeft());
}

void SVGImageNode::dropBitmap() {
    // The member is emptied first, while the local pointer keeps the bitmap alive until it has
    // left its parent.
    if (const auto shown = std::exchange(_bitmap, {}))
        shown->removeFromParent();
}

void SVGImageNode::handleAttrChange(const QString& name, const QString& value, const QString& namespaceUri) {
    SVGNode::handleAttrChange(name, value, namespaceUri);
    // With no bitmap the next draw loads the new address; after other changes it just fits the
    // present one again.
    if (name == u"href")
        dropBitmap();
    applyDisplay();
}

} // namespace qm
