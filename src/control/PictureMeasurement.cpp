#include "control/PictureMeasurement.h"

#include "svg/SVGViewer.h"

#include <list>

namespace qm::PictureMeasurement {
namespace {

/// Stands in for a side of no length.
constexpr double FALLBACK_SIDE = 100;

struct Job {
    SVGImagePtr picture;
    Listener onMeasured;
    std::shared_ptr<Subscription::Link> listening = std::make_shared<Subscription::Link>();
    std::shared_ptr<SVGViewer> viewer = std::make_shared<SVGViewer>();
    Subscription onComplete;
};

/// Held here because a job outlives whoever asked for it.
std::list<Job>& jobs() {
    static std::list<Job> running;
    return running;
}

void record(SVGImageData& picture, const QRectF& bounds) {
    const double width = bounds.width() > 0 ? bounds.width() : FALLBACK_SIDE;
    const double height = bounds.height() > 0 ? bounds.height() : FALLBACK_SIDE;
    picture.totalSizePixels = QPointF(width, height);
    picture.xyOffset = bounds.topLeft();
    picture.scale = THUMB_SIZE / std::max(width, height);
}

void finish(std::list<Job>::iterator place) {
    const Job job = std::move(*place);
    jobs().erase(place);
    record(*job.picture, job.viewer->bounds());
    if (std::exchange(job.listening->active, false) && job.onMeasured)
        job.onMeasured(*job.viewer);
    job.viewer->kill();
}

} // namespace

Subscription measure(const SVGImagePtr& picture, Listener onMeasured) {
    const auto job = jobs().insert(jobs().end(), {.picture = picture, .onMeasured = std::move(onMeasured)});
    Subscription handle(job->listening);
    job->onComplete = job->viewer->on(SVGViewer::COMPLETE, [job] { finish(job); });
    // The engine writes into its document, and the record's own goes into folios.
    job->viewer->setXml(picture->svgXML.copy());
    return handle;
}

bool pending() {
    return !jobs().empty();
}

} // namespace qm::PictureMeasurement
