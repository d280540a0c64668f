/*
 * Renders pictures in viewers of their own and writes the resulting bounds into their records.
 * `measure` lists a job and starts its viewer, whose completion leads to `finish`; that removes
 * the job, fills the record and then calls the listener.
 */
#include "control/PictureMeasurement.h"

#include "svg/SVGViewer.h"

namespace qm {
namespace {

/// Stands in for a side of no length.
constexpr double FALLBACK_SIDE = 100;

// A picture of 300 by 200 gets the scale 120 / 300 = 0.4. One of 0 by 50 counts as 100 by 50 and
// gets 1.2, so the division never meets zero.
void record(SVGImageData& picture, const QRectF& bounds) {
    const double width = bounds.width() > 0 ? bounds.width() : FALLBACK_SIDE;
    const double height = bounds.height() > 0 ? bounds.height() : FALLBACK_SIDE;
    picture.totalSizePixels = QPointF(width, height);
    picture.xyOffset = bounds.topLeft();
    picture.scale = PictureMeasurement::THUMB_SIZE / std::max(width, height);
}

} // namespace

PictureMeasurement::~PictureMeasurement() {
    for (Job& job : std::exchange(_jobs, {})) {
        job.onComplete.cancel();
        job.viewer->kill();
    }
}

Subscription PictureMeasurement::measure(const SVGImagePtr& picture, Listener onMeasured) {
    const auto job = _jobs.insert(_jobs.end(), {.picture = picture,
                                                .onMeasured = std::move(onMeasured),
                                                .listening = std::make_shared<Subscription::Link>(),
                                                .viewer = std::make_shared<SVGViewer>()});
    Subscription handle(job->listening);
    // Connected before the document is set, so no completion is missed. The list iterator stays
    // valid while other jobs come and go.
    job->onComplete = job->viewer->on(SVGViewer::COMPLETE, [this, job] { finish(job); });
    // The engine writes into its document, and the record's own goes into folios.
    job->viewer->setXml(picture->svgXML.copy());
    return handle;
}

void PictureMeasurement::finish(std::list<Job>::iterator place) {
    const Job job = std::move(*place);
    // Removed before the listener runs, which may therefore check `pending` or start another
    // measuring.
    _jobs.erase(place);
    record(*job.picture, job.viewer->bounds());
    if (std::exchange(job.listening->active, false) && job.onMeasured)
        job.onMeasured(*job.viewer);
    job.viewer->kill();
}

} // namespace qm
