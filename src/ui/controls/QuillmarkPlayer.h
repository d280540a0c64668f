#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/formats/Xml.h"

namespace qm {

class AssetLoadingCircle;
class DrawCanvas;
struct VideoPlayControls;

/// Plays a folio inside a page. Each time one has loaded it raises `COMPLETE`, and then starts to play.
class QuillmarkPlayer : public Sprite {
public:
    static constexpr double VIDEO_WIDTH = 750;
    static constexpr double VIDEO_HEIGHT = 422;
    static constexpr double PLAY_CONTROLS_HEIGHT = 62;

    explicit QuillmarkPlayer(const XmlElement& folio, bool showControls = true);

    /// Replaces the folio, whether that is loading or playing.
    void loadProject(const XmlElement& folio);
    void pauseVideo();
    /// Ends a run, so it is best taken on `COMPLETE`. Null once the player has left the display.
    QImage getThumbnail();

    double width() const override { return VIDEO_WIDTH * scaleX(); }
    double height() const override;
    /// Scales both ways.
    void setWidth(double width) override { setScale(width / VIDEO_WIDTH); }
    void setHeight(double /*height*/) override {}
    /// These also tell the drawing hand where the player stands.
    void setX(double x) override;
    void setY(double y) override;

private:
    /// A canvas can be paused after its run has ended, but only a run can be resumed.
    enum class State { Loading, Ready, Running };

    void addControls();
    void stopAndCleanUp();
    void allLoaded();
    void doRun();
    void finishedRun();
    void clickPlay();
    void clickNext();
    void clickPrev();
    /// Does nothing until the folio has loaded. A failure is logged and goes no further.
    void drive(const std::function<void(DrawCanvas&)>& command);

    void showPlay() { offerPause(false); }
    void showPause() { offerPause(true); }
    void offerPause(bool offered);
    void offerSkipping(bool offered);

    SpritePtr _holder;
    std::shared_ptr<DrawCanvas> _canvas;
    State _state = State::Loading;
    /// Null once the first folio has loaded.
    std::shared_ptr<AssetLoadingCircle> _loadingCircle;
    /// Null in a player without controls.
    std::shared_ptr<VideoPlayControls> _controls;
    Subscriptions _canvasEvents, _subscriptions;
};

} // namespace qm
