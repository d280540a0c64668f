/*
 * Turns an element's SVG into one bitmap and a list of stroke commands, then uncovers the bitmap
 * with the plotted strokes as the view's mask. `prepare` starts a viewer whose completion leads to
 * `rendered`; there the commands come first, because they carry the scale and the offset that the
 * bitmap is made with. `draw` needs those commands and reports the element drawn at once without
 * them. Fast or plotted, a reveal ends in `revealOriginal`, while `stop` breaks it off.
 */
#include "drawing/view/PictureContent.h"

#include "common/DrawGlobals.h"
#include "common/ui/utilities/Reporters.h"
#include "common/ui/utilities/SupportLog.h"
#include "drawing/DrawImage.h"
#include "osprey/Debug.h"
#include "runtime/display/Rasterise.h"
#include "runtime/formats/Images.h"
#include "svg/SVGViewer.h"

namespace qm {
namespace {

constexpr auto REPORTER = Reporters::DRAW_IMAGE;
constexpr double MS_PER_COMMAND = 50;
constexpr double SHORTEST_AUTOMATIC_TIME = 3000;
/// Spare pixels to the right of the picture and below it. They count in the element's size and centre.
constexpr double BITMAP_SLACK = 5;
constexpr double GLYPH_OVERSAMPLING = 2;
constexpr QRgb FAILED_BITMAP_COLOUR = 0xFF0FFFFF;

} // namespace

void PictureContent::prepare() {
    view().clearContainer();
    if (!record().drawingXML()) {
        SupportLog::report(REPORTER, "prepare: the element has no picture", LogLevel::InvalidContent);
        reportInvalid();
        return;
    }
    _viewer = std::make_shared<SVGViewer>(
        SVGViewer::Options{.outlined = record().colourEffect == ElementProperties::EFFECT_OUTLINE,
                           .nonWhiteColour = record().textColour(),
                           .sketch = record().sketchStyle});
    // Subscribed before the XML is set, so that a completion during `setXml` is not missed.
    _onRendered = _viewer->on(SVGViewer::COMPLETE, this, &PictureContent::rendered);
    _viewer->setXml(record().drawingXML().copy());
}

// The subscription ends before the viewer is killed, so a render under way cannot reach `rendered`
// any more. The plotter is left alone: `stop` releases it.
void PictureContent::clear() {
    _onRendered.cancel();
    if (const auto viewer = std::exchange(_viewer, nullptr))
        viewer->kill();
    _bitmap.reset();
    _commands.reset();
}

void PictureContent::setBitmap(const std::shared_ptr<Bitmap>& bitmap) {
    if (const auto old = std::exchange(_bitmap, bitmap))
        old->removeFromParent();
    if (bitmap)
        container().addChild(bitmap);
}

void PictureContent::rendered() {
    _onRendered.cancel();
    // Moved out of the member, so the viewer lives to the end of this method even if something
    // called from here runs `clear`.
    const auto viewer = std::exchange(_viewer, nullptr);
    // A picture without width or height gets neither commands nor a bitmap, yet it still counts as
    // prepared.
    if (const QRectF bounds = viewer->bounds(); bounds.isValid()) {
        buildCommands(*viewer);
        // The record keeps the scale for a later preparation, and the commands carry it to
        // `pixelScale`.
        const double scale = record().theScale = _commands->theScale = chooseScale(bounds.size());
        const double margin = record().getLargestFilter();
        // The fonts' metrics go by the corner of a glyph's strokes, not of all that it paints.
        const QPointF strokeCorner = viewer->containsBitmap ? QPointF() : viewer->topLeft.value_or(QPointF());
        const QPointF corner = view().forText() ? strokeCorner : bounds.topLeft();
        // The margin is in pixels and the corner in picture units, hence the division. For a
        // picture with its corner at 30, a margin of 10 and a scale of 2, the offset is 25, which
        // leaves (30 - 25) * 2 = 10 pixels free for the filters.
        _commands->topLeft = corner - QPointF(margin / scale, margin / scale);
        // Comes after `topLeft` is set, because `offset` reads it.
        if (viewer->rotationPoint)
            record().rotationPoint = (*viewer->rotationPoint - offset()) * scale;
        // Set before rasterising, which paints the viewer as it stands at that moment.
        viewer->setFilters(record().getActualFilters());
        _bitmap = container().add<Bitmap>(rasterisePicture(*viewer, margin));
        setShown(!view().hidden());
    }
    viewer->kill();
    reportPrepared();
}

void PictureContent::buildCommands(const SVGViewer& viewer) {
    ElementProperties& element = record();
    TidyCommand list = TidyCommand::createTidyCommand(viewer.allCommands, element.drawDetail);
    if (element.targetTime() == ElementProperties::AUTOMATIC_TIME) {
        // A picture of one command or none is listed again in detail, and the record remembers
        // this for later preparations. The time below is then counted from the detailed list.
        if (!element.drawDetail && list.commandCount(false) <= 1) {
            element.drawDetail = true;
            list = TidyCommand::createTidyCommand(viewer.allCommands, true);
        }
        // 100 commands ask for 5000 ms. The upper limit is multiplied by 1000 to be in
        // milliseconds as well.
        element.setTargetTime(
            DrawGlobals::sensibleTargetTime(list.commandCount(element.drawDetail) * MS_PER_COMMAND,
                                            SHORTEST_AUTOMATIC_TIME, DrawGlobals::defaultMaxDrawTime * 1000));
    }
    _commands = std::make_shared<TidyCommand>(std::move(list));
}

// A new image is fitted by its longer side: 400 by 200 with a target height of 100 gives 0.25. An
// image that is not new keeps the scale it already had.
double PictureContent::chooseScale(QSizeF size) const {
    if (record().targetHeight == ElementProperties::NATURAL_SIZE)
        return 1;
    return record().newImage ? record().targetHeight / std::max(size.width(), size.height())
                             : record().theScale;
}

// With a `theScale` of 1.5 a text glyph gets 3 pixels to a unit, other pictures 1.5. Bitmap and
// plotter must both use this value, or the strokes would miss the picture.
double PictureContent::pixelScale() const {
    return _commands->theScale * (view().forText() ? GLYPH_OVERSAMPLING : 1);
}

QImage PictureContent::rasterisePicture(const SVGViewer& viewer, double margin) const {
    const double scale = pixelScale();
    const QSizeF picture = viewer.bounds().size();
    const double extra = BITMAP_SLACK + 2 * margin;
    // A picture 100 wide, at scale 2 with a margin of 10, needs 200 + 5 + 20 = 225 pixels.
    Result<QImage> image = Images::create(picture.width() * scale + extra, picture.height() * scale + extra);
    // On failure the caller still gets an image, of one pixel, so the preparation runs to its end.
    if (!image) {
        SupportLog::report(REPORTER, "prepDone: blank bitmap : " + image.error(), LogLevel::CaughtError);
        return *Images::create(1, 1, FAILED_BITMAP_COLOUR);
    }
    // The shift is scaled too, so that the point `offset()` lands on pixel 0, 0.
    rasterise(viewer, *image, {scale, 0, 0, scale, -offset().x() * scale, -offset().y() * scale});
    return *std::move(image);
}

void PictureContent::drawSnapshot(QImage& target, bool colour, int size) {
    if (!_bitmap)
        return;
    // The filter goes on the displayed bitmap itself, so it has to come off again after the copy
    // is made.
    if (!colour)
        _bitmap->setFilters({DrawGlobals::BlackAndWhite()});
    drawCentred(*_bitmap, target, size);
    _bitmap->setFilters({});
}

void PictureContent::setShown(bool shown) {
    if (_bitmap)
        _bitmap->setVisible(shown);
}

void PictureContent::showStraightAway() {
    removeMask();
    show();
}

void PictureContent::draw(RevealOptions options) {
    Debug::log("Drawing image to canvas");
    if (!_commands) {
        reportDrawn();
        return;
    }
    view().stopAndRemovePath();
    const auto plotter = _drawPath = container().add<DrawPath>();
    plotter->setScale(pixelScale());
    view().setMask(plotter);
    // The camera stands still during a reveal, so the picture need be scaled only once.
    _bitmap->setCacheAsBitmap(true);
    show();

    const HandPtr hand = view().hand();
    // A fast draw plots nothing: the mask is removed again at once. Its events go out as
    // FINISHED_DRAWING, then END_MANUAL_DRAW, the reverse of a plotted reveal.
    if (options.fastDraw) {
        hand->hideHand();
        revealOriginal();
        view().dispatch(DrawImage::END_MANUAL_DRAW);
        return;
    }
    _onPlotted = plotter->on(DrawPath::ALL_DONE, [this] {
        view().dispatch(DrawImage::END_MANUAL_DRAW);
        revealOriginal();
    });
    // Folios store a brush, but every picture is revealed with plain strokes.
    BrushProperties brush(record());
    brush.brush = Brush::NORMAL;
    plotter->draw({.commands = _commands,
                   .brush = brush,
                   .targetTime = record().targetTime(),
                   .hand = hand,
                   .offset = offset(),
                   .isTextElement = view().forText() && !options.notAsText,
                   .details = record().drawDetail,
                   .slowMode = view().slowMode,
                   .forceHand = hand && !hand->isNoHand()});
}

/// The plotter leaves the display, where its strokes would add to the element's size. It is kept for the
/// time queries.
void PictureContent::removeMask() {
    view().setMask(nullptr);
    if (_bitmap)
        _bitmap->setCacheAsBitmap(false);
    if (_drawPath)
        _drawPath->removeFromParent();
}

void PictureContent::revealOriginal() {
    // The mask is the sign that a reveal is under way. Once it is gone, a second call does not
    // dispatch FINISHED_DRAWING again.
    if (!view().mask())
        return;
    removeMask();
    view().dispatch(DrawImage::FINISHED_DRAWING);
}

// Without a plotter, a tick starts the reveal with default options. This also holds after `stop`,
// which empties `_drawPath`.
void PictureContent::tick(double frameRate) {
    if (_drawPath)
        _drawPath->tick(frameRate);
    else
        draw({});
}

void PictureContent::pause() {
    if (_drawPath)
        _drawPath->pause();
}

void PictureContent::resume() {
    if (_drawPath)
        _drawPath->resume();
}

void PictureContent::stop() {
    if (!_drawPath)
        return;
    removeMask();
    // Cancelled before the plotter stops, so that an ALL_DONE sent while stopping cannot pass for
    // a finished drawing.
    _onPlotted.cancel();
    std::exchange(_drawPath, nullptr)->stopDrawing();
}

} // namespace qm
