/*
 * Fetches the picture at one address and passes it to the image nodes that wait for it. The first
 * listener starts a download and a timer, later ones join that fetch, and finish decodes the reply
 * at the expense of the document's budget.
 */
#include "svg/core/ImageLoader.h"

#include "runtime/Turn.h"
#include "runtime/formats/Images.h"
#include "runtime/net/Http.h"
#include "runtime/time/Clock.h"
#include "svg/core/SVGDocument.h"
#include "svg/nodes/SVGImageNode.h"

namespace qm {

void ImageLoader::addListener(SVGImageNode& node) {
    _listeners.push_back(&node);
    if (!_bitmapData.isNull())
        return node.onImageLoaded(_bitmapData);
    // A running timer marks a fetch under way, whose finish will reach this node too.
    if (_timeout.active())
        return;
    const bool allowed = Http::isWebAddress(imageHref);
    // An address that is not allowed fails through a timer of 0, by the same path as a timeout.
    _timeout = Clock::setTimeout(allowed ? TIMEOUT_MS : 0, [this] { finish(Error{"no picture arrived"}); });
    if (allowed)
        _urlLoader = Http::download(imageHref, MAX_BYTES, [this](const auto& reply) { finish(reply); });
}

void ImageLoader::cancel() {
    _urlLoader.cancel();
    _timeout.cancel();
}

Result<QImage> ImageLoader::decode(const QByteArray& bytes, SVGDocument& document) {
    if (document.budget.exhausted())
        return Error{"the document is too large"};
    const RenderBudget::Stopwatch stopwatch(document.budget);
    // Half of what is left, so that one giant picture does not cost the document its shapes.
    auto picture = Images::decode(bytes, qint64(document.budget.bytesLeft() / 2 / RenderBudget::PIXEL));
    if (picture)
        document.budget.spend(RenderBudget::PIXEL * picture->width() * picture->height());
    return picture;
}

void ImageLoader::finish(const Result<QByteArray>& reply) {
    Turn::keepAlive(_document.shared_from_this());
    if (reply)
        _bitmapData = decode(*reply, _document).valueOr({});
    // Whichever came first, reply or timeout, ends the other. With the timer inactive, addListener
    // can start afresh after a failure.
    cancel();
    for (SVGImageNode* node : _listeners) {
        if (_document.stopped())
            break;
        if (_bitmapData.isNull())
            node->onImageError();
        else
            node->onImageLoaded(_bitmapData);
    }
}

} // namespace qm
