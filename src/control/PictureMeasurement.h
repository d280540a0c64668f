#pragma once

#include "data/SVGImageData.h"
#include "runtime/Subscription.h"

#include <list>

namespace qm {
class DisplayObject;
class SVGViewer;

/// Measures library pictures by rendering them off the display. Thumbnails are drawn from these renderings,
/// and folios are laid out from the measurements. A measuring belongs to the object that was asked for it,
/// and ends with that object: the view that shows the pictures keeps one, so that what it leaves unfinished
/// does not render on after it has gone.
class PictureMeasurement {
public:
    /// The side of the square that a record's `scale` fits its picture into.
    static constexpr double THUMB_SIZE = 120;

    /// The rendering is dropped when the call returns.
    using Listener = std::function<void(const DisplayObject& rendering)>;

    PictureMeasurement() = default;
    PictureMeasurement(const PictureMeasurement&) = delete;
    PictureMeasurement& operator=(const PictureMeasurement&) = delete;
    /// Ends what is still being measured; those records stay as they were.
    ~PictureMeasurement();

    /// Over the next frame ticks, writes the record's `totalSizePixels`, `xyOffset` and `scale`, and then
    /// calls `onMeasured`. Cancelling the handle stops only that call: the record is still written. A
    /// document that never finishes rendering writes nothing.
    Subscription measure(const SVGImagePtr& picture, Listener onMeasured = {});

    /// Whether a picture asked of this object is still being measured.
    bool pending() const { return !_jobs.empty(); }

private:
    struct Job {
        SVGImagePtr picture;
        Listener onMeasured;
        std::shared_ptr<Subscription::Link> listening;
        std::shared_ptr<SVGViewer> viewer;
        Subscription onComplete;
    };

    void finish(std::list<Job>::iterator place);

    std::list<Job> _jobs;
};

} // namespace qm
