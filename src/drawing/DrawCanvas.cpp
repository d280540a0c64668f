/*
 * Loads a folio into a layer of elements, then edits or plays them, handing most of the work to
 * its camera, scheduler, loader, editor, sound, hand and paper members. `_editMode` is the state
 * they turn on: `setEditMode` ends or starts a run, and resizing, zooming and the fitting during a
 * load test it. Loading clears the old folio, applies options, hands and sounds, and starts the
 * loader last. Elements come in through `addElement`, whose subscriptions carry their events back
 * to the editor, the scheduler and the loader.
 */
#include "drawing/DrawCanvas.h"

#include "bus/OrvelleBus.h"
#include "common/ui/utilities/Reporters.h"
#include "drawing/element/FolioAttributes.h"
#include "osprey/Debug.h"
#include "runtime/Device.h"
#include "runtime/formats/Images.h"
#include "runtime/time/Clock.h"

#include <QRandomGenerator>

namespace qm {
namespace {

constexpr auto REPORTER = Reporters::DRAW_CANVAS;

// Gives no date when the attribute is missing or its number is out of range. The test is written
// as a negated `<=` so that NaN, which fails every such comparison, is turned away too; casting it
// to `qint64` would be undefined.
std::optional<QDateTime> readDate(const FolioAttributes& xml, QAnyStringView name) {
    constexpr double LATEST = 8.64e15;
    if (!xml.has(name) || !(std::abs(xml.number(name)) <= LATEST))
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(xml.number(name)));
}

// Ends a view for good. The view is cleared while its record is still whole, and only then is the
// record killed.
void killDrawImage(DrawImage& view) {
    view.clearContainer(true);
    view.properties()->killProps();
}

} // namespace

// The helpers take references to `_elements`, `_camera`, `_hands`, `_sounds` and `drawOptions` as
// they are built, so these must stay declared above the helpers that use them. The order of
// declaration in the class, not of this list, decides what exists first.
DrawCanvas::DrawCanvas(std::shared_ptr<HandsProxy> handsProxy)
    : _hands(std::move(handsProxy)),
      _camera(*_elements, {.zoomChanged = [this] { dispatch(ZOOM_CHANGE); },
                           .positionSet = [this] { dispatch(UPDATE_CONTAINER_POS); }}),
      _scheduler(
          {*_elements, _camera, _hands, _sounds, drawOptions},
          {.cameraSettled = [this] { cameraSettled(); }, .finished = [this] { dispatch(FINISHED_RUN); }}),
      _loader(*_elements, loadListeners()),
      _onRearrange(OrvelleBus::listen(REARRANGE_CANVAS, this, &DrawCanvas::applyPreRenderState)),
      _onCancelLoading(OrvelleBus::listen(CANCEL_LOADING_FOLIO, this, &DrawCanvas::cancelLoadingFolio)) {
    // Bottom to top: the texture darkens the elements but not a hand in front; the vignette, everything.
    for (const auto& layer : std::initializer_list<DisplayObjectPtr>{
             _paper.background, _hands.handBehind, _elements, _paper.overFolios, _hands.handInFront,
             _paper.overFolioHeavy})
        addChild(layer);
    setMode(DrawMode::MODE_DEFAULT);
    // Passes the camera's own starting size on to the paper, the clip and the editor, so that all
    // four agree before the first resize.
    setVisibleArea(_camera.visibleArea());
}

// The document.

void DrawCanvas::createFromXML(const XmlElement& root, const QString& basePath) {
    const FolioAttributes xml(root);
    // Comes first because it ends an earlier load or run and puts back the default hand, which
    // `_hands.load` below may then replace.
    clear();
    setEditMode(true);
    DrawGlobals::canvasUID = uniqueID = xml.text("uniqueID");
    drawingName = xml.text("name");
    drawingDesc = xml.text("desc");
    drawingTags = xml.text("tags");
    lastRenderDateTime = readDate(xml, "lastRenderDateTime");
    // Without the reset, a folio that has no `options` would keep those of the folio before it.
    drawOptions.reset();
    if (const XmlElement options = xml.document("options", REPORTER))
        drawOptions.setFromXML(options);
    _hands.load(xml);
    reflectOptions();
    _sounds.load(xml, basePath);
    // Must stay last: with nothing to wait for, `FULLY_LOADED` goes out during this call, and its
    // listeners expect names, options and sounds to be in place.
    _loader.load(root);
}

FolioLoader::Listeners DrawCanvas::loadListeners() {
    // A run that was started before the load is complete has the camera.
    const auto fitAll = [this] {
        if (_editMode)
            zoomToFitAllInstant();
    };
    const auto addUnprepared = [this](const ElementPropertiesPtr& record) {
        displayQuillmarkLogo();
        return addElement(record, {.prepare = false, .newImage = false});
    };
    // Adding and placing elements marks them as changed, so the marks are wiped once all are in.
    // This happens before the event, so a listener finds an unchanged folio.
    const auto complete = [this, fitAll] {
        fitAll();
        setChanges(false);
        dispatch(FULLY_LOADED);
    };
    return {.addElement = addUnprepared,
            .forcedPropertyChange = [this] { dispatch(FORCED_PROPERTY_CHANGE); },
            .stepped = fitAll,
            .progress = [this](Progress progress) { dispatch(PROGRESS, progress); },
            .complete = complete};
}

// Hears both the prepared and the invalid event, so a broken element does not hold up a load. In
// edit mode the element is selected only when no load is in progress: one added by hand is, the
// twenty of a loading folio are not.
void DrawCanvas::drawingPrepared(DrawImage& view) {
    if (!_editMode)
        dispatch(DRAWING_LOADED_IN_RUNMODE);
    else if (!xmlToLoad())
        _editor.selectElement(view);
    _loader.checkIfAllLoaded();
}

void DrawCanvas::cancelLoadingFolio() {
    _onCancelLoading.cancel();
    _loader.cancel();
}

void DrawCanvas::clear() {
    _loader.cancel();
    stopAllEdits();
    stopAllRuns();
    stopTweens();
    Device::setIdleMode(Device::IdleMode::Normal);
    // Works from the top down. With three elements the indexes are 2, 1, 0 and then -1, where the
    // loop relies on `at` giving null. The local pointer keeps the view alive between its removal
    // and its killing.
    while (const DrawImagePtr view = _elements->at(elementCount() - 1)) {
        view->removeFromParent();
        killDrawImage(*view);
    }
    _scheduler.reset();
    _sounds.clear();
    setChanges(false);
    drawingName = drawingDesc = drawingTags = QString();
    setDefaultHand();
}

void DrawCanvas::createNew() {
    clear();
    folderName.clear();
    drawOptions.reset();
    reflectOptions();
    setEditMode(true);
    zoomToFitAll({.time = 0});
    // Milliseconds plus a random fraction from 0 up to 10,000, so that canvases made in the same
    // millisecond are unlikely to share an id.
    const double id = static_cast<double>(Clock::date().toMSecsSinceEpoch()) +
                      QRandomGenerator::global()->bounded(10'000.0);
    DrawGlobals::canvasUID = uniqueID = numberToText(id);
}

bool DrawCanvas::changes() const {
    return _changes || std::ranges::any_of(_elements->views(), [](const DrawImagePtr& view) {
               return view->properties()->changes;
           });
}

// Goes down to every record, because `changes` also asks each one; clearing `_changes` alone would
// leave the folio counted as changed.
void DrawCanvas::setChanges(bool changes) {
    _changes = changes;
    for (const DrawImagePtr& view : _elements->views())
        view->properties()->changes = changes;
}

bool DrawCanvas::hasItems() {
    if (elementCount() == 0)
        setChanges(false);
    return elementCount() > 0;
}

// Modes, paper and hands.

void DrawCanvas::setMode(const QString& mode) {
    if (std::exchange(_mode, mode) == mode)
        return;
    _paper.paint(DrawMode::backgroundColour(mode));
    // Setting the mode prepares the view again, and a refused view reports at once, so listeners
    // can run in mid-loop. Indexing with a fresh count holds no iterator that they could spoil.
    for (int index = 0; index < elementCount(); ++index)
        _elements->at(index)->setMode(mode);
}

void DrawCanvas::setEditMode(bool editing) {
    _editMode = editing;
    Device::setIdleMode(editing ? Device::IdleMode::Normal : Device::IdleMode::KeepAwake);
    setPointerChildren(editing);
    if (editing) {
        stopTweens();
        stopSounds();
        stopAllRuns();
    } else {
        stopAllEdits();
        // The start element serves one run: the exchange empties `_runFrom`, so a later run does
        // not begin there by accident. The temporary keeps the element alive during the call.
        _scheduler.start(std::exchange(_runFrom, nullptr).get());
    }
}

void DrawCanvas::reflectOptions() {
    hand()->setPermHide(false);
    // The hand follows the element being edited, or in a run the one being played. With neither,
    // the choice of hand is left as it is.
    if (const DrawImagePtr view = _editMode ? currentEdit : _scheduler.current())
        _hands.chooseFor(*view->properties());
    _paper.apply(drawOptions);
}

void DrawCanvas::setHandOffset(double x, double y) {
    hand()->offsetX = -x;
    hand()->offsetY = -y;
}

// Elements.

DrawImagePtr DrawCanvas::addElement(const ElementPropertiesPtr& record, Addition addition) {
    record->newImage = addition.newImage;
    const SpritePtr holder = shareOf(parent());
    DrawImagePtr view = DrawImage::create(record, {.canvas = shareOf(this),
                                                   .canvasParent = holder,
                                                   .hand = hand(),
                                                   .mode = _mode,
                                                   .zoom = zoom(),
                                                   .smallerNobs = addition.scale});
    view->slowMode = slowMode();
    setChanges(true);
    // An index of 2 puts the view at 3, just after the named element, while -1 puts it at the end.
    _elements->insert(view, addition.index == -1 ? elementCount() : addition.index + 1, listenTo(*view));
    // Has to follow the insertion: an element that is refused reports during this very call, and
    // the listeners must already be attached to hear it.
    if (addition.prepare)
        view->prepare();
    return view;
}

// The first listener holds a bare reference to the view, so the returned subscriptions must not
// outlast it.
Subscriptions DrawCanvas::listenTo(DrawImage& view) {
    Subscriptions listeners;
    for (const Event<> report : {DrawImage::DRAWING_PREPARED, DrawImage::DRAWING_INVALID})
        listeners += view.on(report, [this, &view] { drawingPrepared(view); });
    listeners += view.on(PRESS, &_editor, &CanvasEditor::onElementSelect);
    listeners += view.on(DrawImage::END_MANUAL_DRAW, [this] { hand()->hideHand(); });
    listeners += view.on(DrawImage::FINISHED_DRAWING, &_scheduler, &RunScheduler::elementFinished);
    for (const Event<> edit : {DrawImage::DRAGGING_STOPPED, DrawImage::SHAPE_CHANGED})
        listeners += view.on(edit, [this] { dispatch(UPDATE_BUTTONS); });
    return listeners;
}

// The view is still used after it has left the layer, so the caller must hold a share of it. The
// sound effect goes first, while the record is whole.
void DrawCanvas::deleteElement(DrawImage& view) {
    if (view.properties()->soundEffect)
        view.properties()->removeSoundEffect(view.properties()->soundEffect);
    takeOut(view);
    killDrawImage(view);
}

void DrawCanvas::deleteVirtualElement(DrawImage& view) {
    if (getDrawImageIndex(&view) >= 0)
        takeOut(view);
}

// Edits and runs stop before the removal, so that neither goes on working with a view that has
// left. The loader is asked last, since the removed element may have been the one it was waiting
// for.
void DrawCanvas::takeOut(DrawImage& view) {
    setChanges(true);
    stopAllEdits();
    stopAllRuns();
    _elements->removeChild(view);
    _loader.checkIfAllLoaded();
}

// Lighter than `clear`: the records are not killed, and names, sounds and change marks stay.
void DrawCanvas::removeElements() {
    stopAllRuns();
    for (const DrawImagePtr& view : _elements->views()) {
        if (ElementContent* content = view->content())
            content->cleanUp();
        if (view->properties()->elementType == ElementProperties::TYPE_DRAWING)
            view->clearContainer(true);
    }
    _elements->removeChildren();
    _loader.checkIfAllLoaded();
}

void DrawCanvas::allDIVisible() {
    for (const DrawImagePtr& view : _elements->views())
        view->setVisible(true);
}

// True for an empty canvas.
bool DrawCanvas::checkAllPrepared() const {
    return std::ranges::all_of(_elements->views(), &DrawImage::prepared);
}

// Runs.

void DrawCanvas::run(const RunOptions& options) {
    setPaused(false);
    DrawGlobals::isCanvasPaused = false;
    Debug::log("run");
    _scheduler.setWithSound(options.withSound);
    setSlowMode(options.slowMode);
    _noDrawMode = options.noDrawMode;
    // Thrown before the mode changes, so no run starts, though the pause, sound and speed settings
    // above have already been applied.
    if (_noDrawMode)
        throw std::invalid_argument("noDrawMode is not currently supported");
    _runFrom = options.runFrom;
    // Starts the run, and so comes after every setting that the scheduler needs.
    setEditMode(false);
}

// The visible area.

void DrawCanvas::setWidth(double width) {
    if (!_allowResize) {
        _newSize.setWidth(width);
        return;
    }
    setVisibleArea({width, height()});
    adjustCameraPositionForNewDimensions();
}

void DrawCanvas::setHeight(double height) {
    if (!_allowResize) {
        _newSize.setHeight(height);
        return;
    }
    setVisibleArea({width(), height});
    if (_editMode)
        reflectOptions();
    adjustCameraPositionForNewDimensions();
}

void DrawCanvas::setVisibleArea(QSizeF size) {
    _camera.setVisibleArea(size);
    _paper.resize(size);
    setClipRect(QRectF({}, size));
    _editor.updateCenterPoint();
}

// Freezing stores the present size, so that thawing without a new one changes nothing. Thawing
// sets the flag first, or `setWidth` would only store again, and goes by way of a mixed size: 800
// by 600 to 1024 by 768 passes through 1024 by 600.
void DrawCanvas::setAllowResize(bool allow) {
    _allowResize = allow;
    if (allow) {
        setWidth(_newSize.width());
        setHeight(_newSize.height());
    } else {
        _newSize = _camera.visibleArea();
    }
}

// A frame-stepped run keeps its framing through a resize unless forced, and edit mode is never
// reframed here.
void DrawCanvas::adjustCameraPositionForNewDimensions(bool force) {
    if (!_editMode && (force || !slowMode()))
        _scheduler.reframe();
}

// The camera.

void DrawCanvas::zoomTo(const CameraView& view, const CameraMove& move, const DrawImagePtr& element) {
    _scheduler.moveCamera([view] { return view; }, move, element);
}

void DrawCanvas::zoomToFit(const DrawImagePtr& view, double marginDivisor, const CameraMove& move,
                           bool inCameraFrame) {
    zoomTo(_camera.viewOf(*view, marginDivisor, inCameraFrame), move, view);
}

void DrawCanvas::zoomToFitAll(const CameraMove& move) {
    // Skips the move only when there are elements but none with a valid area to fit. A move with
    // `finish` set goes ahead even then.
    if (move.finish || elementCount() == 0 || getMaxVisibleBounds().isValid())
        zoomTo(_camera.viewOfAll(), move);
}

void DrawCanvas::gotoCameraPosition(const DrawImagePtr& view, const CameraMove& move) {
    _scheduler.gotoCameraPosition(view, move);
}

void DrawCanvas::cameraSettled() {
    dispatch(UPDATE_CONTAINER_POS);
    OrvelleBus::tell(MSG_ZOOM_TWEEN_FINISHED);
}

// Needs an earlier `storeCurrentState`, as the stored zoom is 0 until then. The position is set
// last, so it has the final word.
void DrawCanvas::applyPreRenderState() {
    setZoom(_preRenderState.zoom);
    _camera.setPosition(_preRenderState.position);
}

void DrawCanvas::zoomByWheel(double step) {
    if (_editMode)
        _camera.stepZoom(step > 0);
}

void DrawCanvas::zoomByPinch(Gesture phase, double factor) {
    if (!_editMode)
        return;
    if (phase == Gesture::Begin)
        stopAllEdits();
    // The factor is relative to the event before: from a zoom of 1, two updates of 1.1 ask for
    // 1.21. The factor of the closing event is ignored.
    _zooming = phase != Gesture::End;
    if (_zooming)
        setZoom(zoom() * factor);
}

// Snapshots.

QImage DrawCanvas::getImageSnapshot(int width, int height) {
    // The canvas stays in edit mode afterwards, so a caller that interrupted a run has to start it
    // again.
    setEditMode(true);
    dispatch(HIDE_PROPERTIES);
    OrvelleBus::tell(CLEAR_TIMELINE_SELECTION);
    stopAllEdits();
    return _elements->snapshot({width, height}, static_cast<Rgb>(drawOptions.paperColour));
}

QByteArray DrawCanvas::takeThumbnailSnapshot() {
    return Images::encodePng(
        getImageSnapshot(DrawGlobals::DRAW_THUMBNAIL_WIDTH, DrawGlobals::DRAW_THUMBNAIL_HEIGHT));
}

} // namespace qm
