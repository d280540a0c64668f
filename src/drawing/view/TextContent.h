#pragma once

#include "drawing/DrawText.h"
#include "drawing/view/ElementContent.h"

namespace qm {

/// A text: hands the record's text fields, and the view's turn to be drawn, to a text player.
class TextContent : public ElementContent {
public:
    using ElementContent::ElementContent;

    const DrawText& player() const { return *_drawText; }

    void prepare() override;
    void clear() override { _drawText->clear(); }
    void drawSnapshot(QImage& target, bool colour, int size) override;

    void show() override { _drawText->showForEditing(); }
    void hide() override { _drawText->hideNow(); }

    void draw(RevealOptions options) override;
    void tick(double frameRate) override { _drawText->tick(frameRate); }
    void pause() override { _drawText->pause(); }
    void resume() override { _drawText->resume(); }
    void stop() override { _drawText->stopDrawing(); }
    double elapsedTime() const override { return _drawText->elapsedTime(); }
    double timeRemaining() const override { return _drawText->timeRemaining(); }

    bool changeColour() override;
    void changeAlignment() override;
    void changeFont() override;
    void redraw() override;
    void recalcTiming() override;

private:
    bool layOut();
    void laidOut();

    /// Empty until the first preparation, and replaced by each.
    std::shared_ptr<DrawText> _drawText = std::make_shared<DrawText>(nullptr);
    Subscriptions _playerEvents;
};

} // namespace qm
