#pragma once

#include <QImage>

namespace qm {

class DisplayObject;
class DrawImage;
class ElementProperties;
class Sprite;

/// How a picture is revealed. Texts set these for their glyphs.
struct RevealOptions {
    /// Plots a glyph as any other picture.
    bool notAsText = false;
    /// Shows the picture at once, without the hand.
    bool fastDraw = false;
};

/// What a view does when its content has been prepared.
struct Preparation {
    bool colourSnapshot = true;
    /// Whether `DRAWING_PREPARED` is raised.
    bool announce = true;
};

/// One kind of thing that an element view shows, such as a picture: it prepares it from the view's record,
/// and makes it appear in the normal style. The view owns it, and `ElementKinds` lists the kinds.
class ElementContent {
public:
    explicit ElementContent(DrawImage& view) : _view(view) {}
    ElementContent(const ElementContent&) = delete;
    ElementContent& operator=(const ElementContent&) = delete;
    virtual ~ElementContent() = default;

    /// Fills `container()` afresh. Must end, now or later, in `reportPrepared` or `reportInvalid`.
    virtual void prepare() = 0;
    /// Lets go of what `prepare` made. The view has stopped the content and emptied the container.
    virtual void clear() = 0;
    /// Draws a thumbnail into the cleared `target`.
    virtual void drawSnapshot(QImage& target, bool colour, int size) = 0;
    /// A line about the content for an editor to show; only an animated GIF has one.
    virtual QString description() const { return {}; }

    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void showStraightAway() { show(); }

    /// Starts appearing under the view's hand. Must end in the view's `FINISHED_DRAWING`, unless stopped.
    virtual void draw(RevealOptions options) = 0;
    virtual void tick(double frameRate) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void stop() = 0;
    virtual double elapsedTime() const = 0;
    virtual double timeRemaining() const = 0;

    // For content that goes on moving after its turn.

    virtual void backgroundTick(double /*frameRate*/) {}
    virtual void pauseInBackground() {}
    virtual void resumeInBackground() {}
    /// The runs of the canvas have stopped: back to the still picture.
    virtual void rewind() {}
    /// The canvas is removing all its elements.
    virtual void cleanUp() {}

    // For content that follows the text fields of the record.

    /// False leaves the new colour to the view's colour effect.
    virtual bool changeColour() { return false; }
    virtual void changeAlignment() {}
    virtual void changeFont() {}
    virtual void redraw() {}
    virtual void recalcTiming() {}

protected:
    DrawImage& view() const { return _view; }
    ElementProperties& record() const;
    /// Holds the content. The view centres it by its bounds.
    Sprite& container() const;

    /// Has the view place and colour the content, take its snapshot and count as prepared.
    void reportPrepared(Preparation how = {}) const;
    /// The content logs the reason.
    void reportInvalid() const;
    /// Raises `END_MANUAL_DRAW`, then `FINISHED_DRAWING`.
    void reportDrawn() const;

    /// Draws `object` as large as fits a square of `size`, in its middle.
    static void drawCentred(const DisplayObject& object, QImage& target, int size);

private:
    DrawImage& _view;
};

} // namespace qm
