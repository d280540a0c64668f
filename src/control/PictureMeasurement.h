#pragma once

#include "data/SVGImageData.h"
#include "runtime/Subscription.h"

namespace qm {
class DisplayObject;
} // namespace qm

/// Measures library pictures by rendering them off the display. Thumbnails are drawn from these renderings,
/// and folios are laid out from the measurements.
namespace qm::PictureMeasurement {

/// The side of the square that a record's `scale` fits its picture into.
inline constexpr double THUMB_SIZE = 120;

/// The rendering is dropped when the call returns.
using Listener = std::function<void(const DisplayObject& rendering)>;

/// Over the next frame ticks, writes the record's `totalSizePixels`, `xyOffset` and `scale`, and then calls
/// `onMeasured`. Cancelling the handle stops only that call: the record is still written. A document that
/// never finishes rendering writes nothing.
Subscription measure(const SVGImagePtr& picture, Listener onMeasured = {});

/// Whether any picture is still being measured.
bool pending();

} // namespace qm::PictureMeasurement
