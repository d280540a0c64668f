/*
 * Shows an animated GIF by handing the work to a player object. `prepare` loads the data, puts the
 * player into the container and settles the timing; `draw` starts it, and its finished event
 * becomes the view's. A snapshot asked for before the player has frames takes them from another
 * element.
 */
#include "drawing/view/GifContent.h"

#include "drawing/DrawCanvas.h"

namespace qm {

GifContent::GifContent(DrawImage& view)
    : ElementContent(view),
      _onFinished(
          _playGIF->on(PlayGIF::FINISHED_GIF, [&view] { view.dispatch(DrawImage::FINISHED_DRAWING); })) {}

void GifContent::prepare() {
    view().clearContainer();
    // The container is already empty at this point, so a failed load leaves no old picture in it.
    if (!_playGIF->prep(record().drawingXML())) {
        reportInvalid();
        return;
    }
    container().addChild(_playGIF);
    // Done after loading, since the default time comes from the loaded GIF. A time set on the
    // record is kept.
    if (record().targetTime() == ElementProperties::AUTOMATIC_TIME)
        record().setTargetTime(_playGIF->defaultTiming());
    _playGIF->setFilters(record().getActualFilters());
    reportPrepared({.announce = false});
}

void GifContent::drawSnapshot(QImage& target, bool colour, int /*size*/) {
    // If no other element matches, the player is still asked for the snapshot as it is.
    if (_playGIF->getGIF()->getFrames() == nullptr)
        borrowFrames();
    _playGIF->getSnapshot(target, colour);
}

/// From the last element of the canvas whose file is as long, and so taken to be the same.
void GifContent::borrowFrames() {
    const auto canvas = view().canvas();
    if (!canvas)
        return;
    for (const DrawImagePtr& element : canvas->elementContainer().views()) {
        // Null for an element that shows another kind of content, which is then skipped.
        const auto* other = element->content<GifContent>();
        if (other != nullptr && other != this && other->_playGIF->getGIFsize() == _playGIF->getGIFsize())
            _playGIF->setGIF(other->_playGIF->getGIF());
    }
}

void GifContent::draw(RevealOptions /*options*/) {
    show();
    _playGIF->startRunning(record().playTimes().draw, view().slowMode, record().loopOptions,
                           record().keepRunning);
}

void GifContent::resume() {
    _playGIF->resume(!view().slowMode);
}

} // namespace qm
