#pragma once

#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"

namespace qm {

/// A view that decodes image bytes in a later turn and then shows them. It raises `COMPLETE` or `FAILED`.
class ImageLoaderView : public Sprite {
public:
    static constexpr Event<QString> FAILED{"ioError"};

    /// Drops what was shown or pending before.
    void loadBytes(const QByteArray& bytes);
    /// Null until an image has been decoded.
    const std::shared_ptr<Bitmap>& content() const { return _content; }

private:
    std::shared_ptr<Bitmap> _content;
    Subscription _decoding;
};

} // namespace qm
