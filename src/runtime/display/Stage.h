#pragma once

#include "runtime/display/Sprite.h"

#include <QImage>
#include <QSizeF>

namespace qm {

class TextField;

enum class StageQuality {
    High,
    /// Reduced bitmaps are averaged over every pixel that they cover, which is slower.
    Best,
};

/// The root of the display: it paints the tree and hands input to it. Its content is anchored at the
/// top left and is never stretched to follow its size. A `Window` shows one; tests drive one directly.
class Stage : public Sprite {
public:
    static constexpr Event<> RESIZE{"resize"};
    static constexpr Event<> POINTER_LEAVE{"pointerLeave"};
    /// Raised at the first visible change after each `render`.
    static constexpr Event<> NEEDS_PAINT{"needsPaint"};
    static constexpr Event<> FOCUS_CHANGED{"focusChanged"};
    /// Raised for every key, once the text field with the focus, if any, has had it.
    static constexpr Event<KeyEvent> KEY_DOWN{"keyDown"};

    explicit Stage(QSizeF size = {750, 1334});
    ~Stage() override;

    double stageWidth() const { return _size.width(); }
    double stageHeight() const { return _size.height(); }
    void resize(QSizeF size);

    StageQuality quality() const { return _quality; }
    void setQuality(StageQuality quality);

    bool needsPaint() const { return _needsPaint; }
    /// Paints the whole stage, on white, so that it fills `area` of `target`.
    void render(QImage& target, const QRect& area);
    /// A new image of the stage at `scale` pixels a unit.
    QImage snapshot(double scale = 1);

    // Input, in stage coordinates. Each call is a turn of its own.

    void pointerDown(QPointF position, int clickCount = 1, bool shift = false);
    void pointerMove(QPointF position);
    void pointerUp(QPointF position);
    void pointerLeave();
    void wheel(QPointF position, double delta);
    void keyDown(const KeyEvent& event);
    /// Text from an input method: `committed` is typed, `composing` is shown at the caret meanwhile.
    void inputText(const QString& committed, const QString& composing = {});
    /// A press and a release.
    void tap(QPointF position);

    QPointF pointerPosition() const { return _pointer; }
    bool isPointerDown() const { return _pointerDown; }
    /// The press under way has become a drag, and will end without a tap.
    void cancelTap() { _pressed.reset(); }
    Cursor cursor();

    /// The text field that takes the keys, or null.
    TextField* focus() const;
    void setFocus(TextField* field);

private:
    friend class DisplayObject;

    void invalidate();
    DisplayObjectPtr targetAt(QPointF position);
    void bubble(Event<PointerEvent> type, const DisplayObjectPtr& target, PointerEvent event);

    QSizeF _size;
    StageQuality _quality = StageQuality::High;
    bool _needsPaint = true;
    QPointF _pointer;
    bool _pointerDown = false;
    std::weak_ptr<DisplayObject> _pressed;
    std::weak_ptr<DisplayObject> _focus;
};

} // namespace qm
