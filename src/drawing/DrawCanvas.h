#pragma once

#include "common/DrawOptions.h"
#include "drawing/DrawCanvasState.h"
#include "drawing/canvas/CanvasCamera.h"
#include "drawing/canvas/CanvasEditor.h"
#include "drawing/canvas/CanvasHands.h"
#include "drawing/canvas/CanvasPaper.h"
#include "drawing/canvas/CanvasSounds.h"
#include "drawing/canvas/ElementLayer.h"
#include "drawing/canvas/FolioLoader.h"
#include "drawing/canvas/FolioSaver.h"
#include "drawing/canvas/RunScheduler.h"
#include "soundTools/SoundEffect.h"

#include <QDateTime>

namespace qm {

/// The stage on which one folio plays. Size it, call `createFromXML`, and `run` it on `FULLY_LOADED`.
/// The work is done by the classes in canvas/. Times are milliseconds.
class DrawCanvas : public Sprite {
public:
    /// Every element is prepared or invalid. Until then `PROGRESS` counts them.
    static constexpr Event<> FULLY_LOADED{"fully_loaded"};
    static constexpr Event<> FINISHED_RUN{"finished_run"};
    static constexpr Event<> DRAWING_LOADED_IN_RUNMODE{"drawing_loaded_in_runmode"};
    /// A loaded element's picture is not well-formed.
    static constexpr Event<> FORCED_PROPERTY_CHANGE{"forced_property_change"};
    static constexpr Event<> UPDATE_CONTAINER_POS{"update_container_pos"};
    static constexpr Event<> ZOOM_CHANGE{"zoom_change"};
    static constexpr Event<> HIDE_PROPERTIES{"hide_properties"};
    static constexpr Event<> SHOW_PROPERTIES{"show_properties"};
    static constexpr Event<> UPDATE_GUIDES{"update_guides"};
    static constexpr Event<> UPDATE_BUTTONS{"update_buttons"};
    static constexpr Event<> XML_SAVED{"xml_saved"};
    static constexpr Event<> ERROR_LOADING{"error_loading"};

    /// Heard.
    static constexpr Message<> REARRANGE_CANVAS{"rearrange_canvas"};
    static constexpr Message<> CANCEL_LOADING_FOLIO{"cancel_loading_folio"};
    static constexpr Message<> MSG_MOVE_TO_NEXT_ELEMENT{"msg_move_to_next_element"};
    static constexpr Message<> MSG_MOVE_TO_PREVIOUS_ELEMENT{"msg_move_to_previous_element"};
    /// Told.
    static constexpr Message<> MSG_STOP_SFX = SoundEffect::MSG_STOP_SFX;
    static constexpr Message<> MSG_ZOOM_TWEEN_FINISHED{"msg_zoom_tween_finished"};
    static constexpr Message<> CLEAR_TIMELINE_SELECTION{"clear_timeline_selection"};

    static constexpr double EDITING_HIGH_BOUNDS = CanvasCamera::EDITING_HIGH_BOUNDS;
    static constexpr double RENDER_HIGH_BOUNDS = CanvasCamera::RENDER_HIGH_BOUNDS;
    static constexpr double BOUNDS_LOW = CanvasCamera::BOUNDS_LOW;

    explicit DrawCanvas(std::shared_ptr<HandsProxy> handsProxy = {});

    // The document.

    /// Starts loading a `drawing` root, in edit mode. A bare backing-track name is looked for at `basePath`.
    /// `FULLY_LOADED` comes before the call returns when there is nothing to wait for.
    void createFromXML(const XmlElement& root, const QString& basePath = {});
    /// Null unless a load is in progress.
    XmlElement xmlToLoad() const { return _loader.document(); }
    void cancelLoadingFolio();
    /// Runs at each load step. This app shows no logo.
    void displayQuillmarkLogo() {}
    /// Ends any load or run, and drops the elements and the sounds.
    void clear();
    void createNew();

    /// Whether the canvas or any element has unsaved changes.
    bool changes() const;
    void setChanges(bool changes);
    /// An empty canvas also forgets its changes: there is nothing to save.
    bool hasItems();

    /// The save path; see `FolioSaver`.
    XmlElement getXML() { return _saver.getXML(); }
    void saveToXML() { _saver.saveToXML(); }
    const XmlElement& lastSavedXML() const { return _saver.lastSavedXML(); }

    QString uniqueID;
    /// The folio whose voiceover files the next save copies.
    QString previousUID;
    QString drawingName;
    QString drawingDesc;
    QString drawingTags;
    QString folderName;
    std::optional<QDateTime> lastRenderDateTime;
    DrawOptions drawOptions;
    /// For callers; the canvas neither sets nor reads these.
    int folioVersion = 0;
    double cameraBoundsWidth = 0, cameraBoundsHeight = 0;

    // Modes, paper, hands and sounds.

    const QString& mode() const { return _mode; }
    void setMode(const QString& mode);
    bool editMode() const { return _editMode; }
    /// Entering edit mode ends a run and shows every element; leaving it starts a run.
    void setEditMode(bool editing);
    void stopAllEdits() { _editor.stopAllEdits(); }
    /// Selection, drags, and where new elements go.
    CanvasEditor& editor() { return _editor; }
    /// Applies `drawOptions`.
    void reflectOptions();

    const HandPtr& hand() const { return _hands.hand(); }
    const std::shared_ptr<HandsProxy>& handsProxy() const { return _hands.proxy(); }
    const QString& defaultHandMD5() const { return _hands.defaultHandMD5(); }
    void setDefaultHand(const CustomHandPtr& record = {}) { _hands.setDefaultHand(record); }
    void setHandOffset(double x, double y);

    const std::shared_ptr<SoundTrack>& voiceoverTrack() const { return _sounds.voiceoverTrack; }
    const std::shared_ptr<SoundTrack>& backingTrack() const { return _sounds.backingTrack; }
    void playSounds() { _sounds.play(drawOptions.loopSound); }
    void stopSounds() { _sounds.fadeOut(); }

    // Elements.

    struct Addition {
        bool prepare = true;
        /// The element goes after the one at this index; for -1, last.
        int index = -1;
        /// The scale of the selection frame's handles.
        double scale = 1;
        bool newImage = true;
    };

    DrawImagePtr addElement(const ElementPropertiesPtr& record) { return addElement(record, {}); }
    DrawImagePtr addElement(const ElementPropertiesPtr& record, Addition addition);
    void deleteElement(DrawImage& view);
    /// Takes the view out and leaves it whole.
    void deleteVirtualElement(DrawImage& view);
    void removeElements();
    void allDIVisible();

    ElementLayer& elementContainer() const { return *_elements; }
    int elementCount() const { return _elements->count(); }
    int getDrawImageCount() const { return elementCount(); }
    DrawImagePtr getDrawImageAtIndex(int index) const { return _elements->at(index); }
    DrawImagePtr getFirstDI() const { return _elements->at(0); }
    DrawImagePtr getDrawImageByID(quint32 id) const { return _elements->byID(id); }
    int getDrawImageIndex(const DrawImage* view) const { return _elements->indexOf(view); }
    int getNewItemIndex() const { return getDrawImageIndex(currentEdit.get()); }
    bool checkAllPrepared() const;

    /// The element being edited.
    DrawImagePtr currentEdit;

    // Runs.

    struct RunOptions {
        bool withSound = true;
        /// Frame-stepped: silent, and advanced by `tick` alone.
        bool slowMode = false;
        /// Refused with `std::invalid_argument`.
        bool noDrawMode = false;
        DrawImagePtr runFrom;
    };

    /// Ends with one `FINISHED_RUN`, unless there are no elements or the run is stopped.
    void run() { run({}); }
    void run(const RunOptions& options);
    void tick() { _scheduler.tick(); }
    void stopAllRuns() { _scheduler.stopAllRuns(); }
    void pause() { _scheduler.pause(); }
    void resume() { _scheduler.resume(); }
    void resumeFromPrevious() { _scheduler.resumeFromPrevious(); }
    /// With `noPause` the element is drawn at once, which keeps it with the voice.
    void gotoNextPreviewPlayElement(bool noPause = false) { _scheduler.next(noPause); }
    void gotoPrevious(bool noPause = false) { _scheduler.previous(noPause); }
    void moveForward() { _scheduler.moveForward(); }
    void moveBack() { gotoPrevious(true); }
    static void dontDrawDone(DrawImage& view) { view.dispatch(DrawImage::FINISHED_DRAWING); }

    /// True during a pause and during every camera move.
    bool paused() const { return _scheduler.paused(); }
    void setPaused(bool paused) { _scheduler.setPaused(paused); }
    bool withSound() const { return _scheduler.withSound(); }
    bool noDrawMode() const { return _noDrawMode; }
    bool slowMode() const { return _scheduler.slowMode(); }
    void setSlowMode(bool slowMode) { _scheduler.setSlowMode(slowMode); }

    double timeTo(const DrawImage* view) { return _scheduler.timeTo(view); }
    double timeToNow() { return _scheduler.timeToNow(); }
    double elapsedTime() const { return _scheduler.elapsedTime(); }
    double totalTimeInSeconds() const { return _elements->timeTo(nullptr) / 1000; }

    // The visible area. Resizing it does not scale the canvas.

    double width() const override { return _camera.visibleArea().width(); }
    double height() const override { return _camera.visibleArea().height(); }
    void setWidth(double width) override;
    void setHeight(double height) override;
    /// While false, sizes are stored; true applies the stored size.
    void setAllowResize(bool allow);
    void adjustCameraPositionForNewDimensions(bool force = false);

    // The camera.

    double zoom() const { return _camera.zoom(); }
    void setZoom(double zoom) { _camera.setZoom(zoom); }
    double rawZoom() const { return _camera.zoom(); }
    void setRawZoom(double zoom) { _camera.setRawZoom(zoom); }
    QPointF getCurrentCameraPosition() const { return _camera.position(); }
    double getCurrentCameraScale() const { return _camera.zoom(); }
    QSizeF getCurrentCameraDimensions() const { return CameraFit::cameraFrame(_camera.visibleArea()); }
    QRectF getMaxVisibleBounds() const { return _elements->getMaxVisibleBounds(); }

    /// `element` is what `move.drawAfter` draws.
    void zoomTo(const CameraView& view, const CameraMove& move, const DrawImagePtr& element = {});
    void zoomToFit(const DrawImagePtr& view, double marginDivisor, const CameraMove& move = {},
                   bool inCameraFrame = false);
    void zoomToFitAll(const CameraMove& move = {.time = 1000});
    void gotoCameraPosition(const DrawImagePtr& view, const CameraMove& move);
    void zoomToFitAllInstant() { _camera.zoomToFitAllInstant(); }
    void centerAllInstant(QPointF offset) { _camera.centerAllInstant(offset); }
    void stopTweens() { _camera.stop(); }
    void storeCurrentState() { _preRenderState = {_camera.position(), _camera.zoom()}; }
    void applyPreRenderState();

    /// Handlers for an editor to attach; they act in edit mode only.
    enum class Gesture { Begin, Update, End };
    void zoomByWheel(double step);
    void zoomByPinch(Gesture phase, double factor);
    bool zooming() const { return _zooming; }

    // Snapshots show the elements on the paper's colour. Taking one ends a run.

    QImage getImageSnapshot(int width, int height);
    /// As PNG.
    QByteArray takeThumbnailSnapshot();

private:
    FolioLoader::Listeners loadListeners();
    Subscriptions listenTo(DrawImage& view);
    void drawingPrepared(DrawImage& view);
    void takeOut(DrawImage& view);
    void setVisibleArea(QSizeF size);
    void cameraSettled();

    std::shared_ptr<ElementLayer> _elements = std::make_shared<ElementLayer>();
    CanvasPaper _paper;
    CanvasHands _hands;
    CanvasSounds _sounds;
    CanvasCamera _camera;
    RunScheduler _scheduler;
    FolioLoader _loader;
    FolioSaver _saver{*this};
    CanvasEditor _editor{*this};

    QString _mode;
    bool _editMode = false;
    bool _noDrawMode = true;
    bool _changes = false;
    bool _allowResize = true;
    bool _zooming = false;
    QSizeF _newSize{0, 0};
    DrawCanvasState _preRenderState;
    DrawImagePtr _runFrom;
    Subscription _onRearrange;
    Subscription _onCancelLoading;
};

} // namespace qm
