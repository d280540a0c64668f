#pragma once

#include "drawing/PlayGIF.h"
#include "drawing/view/ElementContent.h"

namespace qm {

/// An animated GIF in an element view. It is prepared at once, without `DRAWING_PREPARED`, and plays
/// without the hand.
class GifContent : public ElementContent {
public:
    explicit GifContent(DrawImage& view);

    const std::shared_ptr<PlayGIF>& playGIF() const { return _playGIF; }

    void prepare() override;
    /// The decoded frames stay until `cleanUp`: other players may share them.
    void clear() override {}
    void drawSnapshot(QImage& target, bool colour, int size) override;
    QString description() const override { return _playGIF->getGIFDescription(); }

    void show() override { _playGIF->setVisible(true); }
    void hide() override { _playGIF->setVisible(false); }

    void draw(RevealOptions options) override;
    void tick(double frameRate) override { _playGIF->tick(frameRate); }
    void pause() override { _playGIF->pause(); }
    void resume() override;
    void stop() override { _playGIF->stopRunning(); }
    double elapsedTime() const override { return _playGIF->elapsedTime(); }
    double timeRemaining() const override { return _playGIF->timeRemaining(); }

    void backgroundTick(double frameRate) override { _playGIF->backgroundTick(frameRate); }
    void pauseInBackground() override { _playGIF->pause(); }
    void resumeInBackground() override { _playGIF->resume(); }
    void rewind() override { _playGIF->adjustGifFrame(); }
    void cleanUp() override { _playGIF->cleanUp(); }

private:
    void borrowFrames();

    std::shared_ptr<PlayGIF> _playGIF = std::make_shared<PlayGIF>();
    Subscription _onFinished;
};

} // namespace qm
