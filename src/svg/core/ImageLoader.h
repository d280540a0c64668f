#pragma once

#include "runtime/Result.h"
#include "runtime/Subscription.h"

#include <QImage>

namespace qm {

class SVGDocument;
class SVGImageNode;

/// Fetches and decodes one address for all the image nodes of a document that show it. Documents come from
/// anywhere, so only http and https are spoken: an address never reaches a local file.
class ImageLoader {
public:
    static constexpr qint64 MAX_BYTES = 8 << 20;
    static constexpr double TIMEOUT_MS = 5000;
    /// In one document.
    static constexpr std::size_t MAX_ADDRESSES = 32;

    ImageLoader(SVGDocument& document, QString address)
        : imageHref(std::move(address)), _document(document) {}

    /// Tells the node at once when the picture is there. After a failure it starts a new fetch, whose outcome
    /// the earlier listeners hear too.
    void addListener(SVGImageNode& node);
    void cancel();

    /// Decodes a picture, unless it is larger than the document can afford.
    static Result<QImage> decode(const QByteArray& bytes, SVGDocument& document);

    const QString imageHref;

private:
    void finish(const Result<QByteArray>& reply);

    SVGDocument& _document;
    std::vector<SVGImageNode*> _listeners;
    QImage _bitmapData;
    Subscription _urlLoader;
    Subscription _timeout;
};

} // namespace qm
