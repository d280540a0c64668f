#pragma once

#include "drawing/DrawMode.h"
#include "drawing/Hand.h"
#include "drawing/TidyCommand.h"
#include "drawing/element/ElementProperties.h"
#include "drawing/view/BlankEntrance.h"
#include "drawing/view/ElementContent.h"
#include "drawing/view/ElementEditor.h"
#include "runtime/display/Bitmap.h"

namespace qm {

class DrawCanvas;
class DrawImage;

using DrawImagePtr = std::shared_ptr<DrawImage>;

/// The view of one folio element, or of one glyph of a text. It places and colours its content, and leaves
/// preparing and revealing it to the `ElementContent` and the `ElementEntrance` that its record asks for.
class DrawImage : public Sprite {
public:
    static constexpr Event<> DRAWING_PREPARED{"drawing_prepared"};
    static constexpr Event<> DRAWING_INVALID{"drawing_invalid"};
    /// The hand's work on the element is over.
    static constexpr Event<> END_MANUAL_DRAW{"end_manual_draw"};
    /// The element has appeared.
    static constexpr Event<> FINISHED_DRAWING{"finished_drawing"};
    static constexpr Event<> SHAPE_CHANGED{"shape_changed"};
    static constexpr Event<> SURPRESS_HIDE_PROPERTIES{"surpress_hide_properties"};
    static constexpr Event<> DRAGGING_STOPPED{"dragging_stopped"};

    static constexpr int SNAPSHOT_SIZE = 110;

    struct Setup {
        std::weak_ptr<DrawCanvas> canvas;
        std::weak_ptr<Sprite> canvasParent;
        HandPtr hand;
        QString mode = DrawMode::MODE_DEFAULT;
        /// The canvas's zoom and the scale of the selection frame's handles.
        double zoom = 1;
        double smallerNobs = 1;
        /// A glyph of a text: placed by its top-left corner, and rasterised at twice its size.
        bool forText = false;
    };

    /// Makes a view, not yet prepared, and names it as the record's owner. A view without a record draws
    /// nothing.
    static DrawImagePtr create(ElementPropertiesPtr properties, Setup setup);

    const ElementPropertiesPtr& properties() const { return _properties; }
    /// Null for glyphs and previews.
    std::shared_ptr<DrawCanvas> canvas() const { return _setup.canvas.lock(); }
    SpritePtr canvasParent() const { return _setup.canvasParent.lock(); }
    /// The hand of the latest `draw`.
    const HandPtr& hand() const { return _setup.hand; }
    bool forText() const { return _setup.forText; }
    const QString& mode() const { return _setup.mode; }
    /// A new mode prepares the view again.
    void setMode(const QString& mode);
    /// Keeps the handles of the selection frame at their size on screen.
    void setZoom(double zoom);

    /// The content and the entrance, when they are of the given kind; null otherwise.
    template <class Kind = ElementContent>
    Kind* content() const {
        return dynamic_cast<Kind*>(_content.get());
    }
    template <class Kind = ElementEntrance>
    Kind* entrance() const {
        return dynamic_cast<Kind*>(_entrance.get());
    }

    // Preparation.

    /// Ends, at once or some frames later, with the view either prepared or invalid.
    void prepare();
    bool prepared() const { return _prepared; }
    void setPrepared(bool prepared) { _prepared = prepared; }
    /// An invalid element shows nothing and, when drawn, lets its draw time pass.
    bool invalid() const { return _invalid; }
    void gifPrepareEvent() { dispatch(DRAWING_PREPARED); }

    /// These three exist once a picture that is not empty has been prepared.
    std::shared_ptr<Bitmap> originalDrawing() const;
    std::shared_ptr<const TidyCommand> preparedCommands() const;
    QPointF preparedOffset() const;

    /// The thumbnail made at the last preparation.
    const QImage& snapshot() const { return _snapshot; }
    /// Draws a thumbnail, centred in a square of `size`, into `bitmap`, or into a new one when that is null.
    QImage getNewSnapshot(QImage bitmap, bool colour, bool transparent = true, int size = SNAPSHOT_SIZE);

    // Placement and colour.

    /// These also move the element in its record.
    void setX(double x) override;
    void setY(double y) override;
    /// The box by which the camera frames the element, in the coordinates of the view's parent.
    QRectF trueBounds() const { return QRectF(trueX(), trueY(), trueWidth(), trueHeight()); }
    double trueX() const { return forText() ? x() : x() - trueWidth() / 2.0; }
    double trueY() const { return forText() ? y() : y() - trueHeight() / 2.0; }
    int trueWidth() const;
    int trueHeight() const;
    /// Where the element starts in its folio, in milliseconds.
    double startTime() const;

    /// Apply the record.
    void reflectSizeAndPos();
    void reflectColourFromProperties();
    /// Adds the colour to the picture's own, which turns a black glyph into that colour.
    void changeColour(int colour);

    // What the record calls when it changes.

    void redrawNeeded();
    void changedColour();
    void changedAlignment();
    void changedFont();
    void recalcTextTiming();

    // Editing.

    bool allowEditing() const { return _allowEditing; }
    /// Shows the selection frame and the whole content, or hides the frame.
    void setAllowEditing(bool allow);
    /// The selection frame. Null for a glyph, and after a full `clearContainer`.
    DrawingVisualShape* visualShape() const { return _editor ? &_editor->visualShape() : nullptr; }
    /// These give the element the size and the rotation of its frame.
    void changedShape();
    void finishedChangingShape() { changedShape(); }

    /// The size of the content, times the view's own scale.
    double shownWidth() const { return _container->bounds().width() * scaleX(); }
    double shownHeight() const { return _container->bounds().height() * scaleY(); }
    QString getGIFDescription() const { return _content ? _content->description() : QString(); }
    /// These two replace and drop the bitmap of a picture. Other kinds of element ignore them.
    void setOriginalDrawing(const std::shared_ptr<Bitmap>& bitmap);
    void clearBmdToShow() { setOriginalDrawing(nullptr); }

    /// A view is never dragged by the runtime, and keeps no history.
    void startDrag() {}
    void stopDrag() {}
    void undoMovement() {}
    void undoResize() {}
    void update(const QString& /*text*/) {}

    // Showing and clearing.

    void showOriginal();
    void hideOriginal();
    /// Shows the content whole, also in the middle of a reveal.
    void showStraightAway();
    /// From `hideOriginal` until the element begins to appear.
    bool hidden() const { return _hidden; }
    /// Stops whatever is making the element appear, without an event.
    void stopAndRemovePath();
    /// Empties the view; `full` is for a view that will not be used again.
    void clearContainer(bool full = false);

    // Drawing. Times are milliseconds.

    void initForRun() { ticksDone = 0; }
    /// Makes the element appear. It ends with `FINISHED_DRAWING`, which may come before the call returns.
    void draw(const HandPtr& hand, RevealOptions options = {});
    /// One frame of a frame-stepped run: for the element being drawn, and for one drawn earlier.
    void tick(double frameRate);
    void backgroundTick(double frameRate);
    void pause();
    void resume();
    double elapsedTime() const { return _content ? _content->elapsedTime() : 0; }
    double timeRemaining() const { return _content ? _content->timeRemaining() : 0; }

    /// The element appears only as far as `tick` takes it.
    bool slowMode = false;

    /// What a text keeps on its glyphs.
    int ticksDone = 0;
    double textWidth = 0;
    double textHeight = 0;
    double kerningWidth = 0;

protected:
    DrawImage(ElementPropertiesPtr properties, Setup setup);

private:
    friend class ElementContent;

    void chooseEntrance();
    void chooseContent();
    bool hasKnownStyle() const;
    void refuse(const QString& reason);
    void becomePrepared(Preparation how);
    void becomeInvalid();
    void markChanged();
    void playSoundEffect() const;

    ElementPropertiesPtr _properties;
    Setup _setup;

    // From the outside in: flips and rotation; scale and centring; opacity and tint.
    SpritePtr _posContainer = add();
    SpritePtr _scaleContainer = _posContainer->add();
    SpritePtr _container = _scaleContainer->add();

    std::unique_ptr<ElementContent> _content;
    QString _contentType;
    std::unique_ptr<ElementEntrance> _entrance;
    QString _entranceStyle;
    /// Stands in for both while an element that cannot be shown has its turn.
    std::unique_ptr<BlankEntrance> _blank;
    std::unique_ptr<ElementEditor> _editor;

    QImage _snapshot;
    bool _prepared = false;
    bool _invalid = false;
    bool _hidden = false;
    bool _allowEditing = false;
    Subscription _onFirstShown;
};

} // namespace qm
