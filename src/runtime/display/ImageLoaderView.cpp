/*
 * Swaps the shown bitmap for one decoded from bytes in a timeout of 0, then raises an event with
 * the outcome.
 */
#include "runtime/display/ImageLoaderView.h"

#include "runtime/formats/Images.h"
#include "runtime/time/Clock.h"

namespace qm {

void ImageLoaderView::loadBytes(const QByteArray& bytes) {
    // `_content` is already null when handlers of the removal run.
    if (_content)
        removeChild(*std::exchange(_content, nullptr));
    _decoding = Clock::setTimeout(0, [this, bytes] {
        const Result<QImage> image = Images::decode(bytes);
        if (!image) {
            dispatch(FAILED, image.error());
            return;
        }
        _content = add<Bitmap>(*image);
        dispatch(COMPLETE);
    });
}

} // namespace qm
