/*
 * Turns pointer, wheel, key and text input into events on a tree of display objects, and paints
 * that tree into an image. Pointer input looks up the object under the position and bubbles from
 * it to the root, carrying the position and button state held here. A press is remembered weakly
 * until the release, which derives the tap from it. Visible changes raise one paint request until
 * `render` arms the next. The stage must be owned by a shared pointer, because finding a target
 * calls shared_from_this.
 */
#include "runtime/display/Stage.h"

#include "runtime/Turn.h"
#include "runtime/display/paint/Renderer.h"
#include "runtime/formats/Images.h"
#include "runtime/text/TextEditor.h"
#include "runtime/text/TextField.h"

namespace qm {

Stage::Stage(QSizeF size) : _size(size) {
    // Being its own stage makes children added to it count as on stage at once.
    _stage = this;
    _announced = true;
}

Stage::~Stage() {
    // Runs while the children are still listed, so that objects which outlive the stage keep no
    // pointer to it.
    setStageOf(*this, nullptr);
}

void Stage::resize(QSizeF size) {
    if (std::exchange(_size, size) == size)
        return;
    invalidate();
    Turn::run([this] { dispatch(RESIZE); });
}

void Stage::setQuality(StageQuality quality) {
    _quality = quality;
    invalidate();
}

void Stage::invalidate() {
    if (!std::exchange(_needsPaint, true))
        dispatch(NEEDS_PAINT);
}

void Stage::render(QImage& target, const QRect& area) {
    // Cleared before painting, so that a change made meanwhile asks for another paint.
    _needsPaint = false;
    // The width alone sets the scale for both axes: an area 375 wide shows a stage 750 wide at
    // 0.5.
    const double scale = area.width() / stageWidth();
    Renderer renderer(target, area, {scale, 0, 0, scale, double(area.x()), double(area.y())},
                      {.unit = scale, .best = _quality == StageQuality::Best, .caching = true});
    renderer.clear(Qt::white);
    renderer.drawContent(*this);
}

QImage Stage::snapshot(double scale) {
    QImage image = *Images::create(std::round(stageWidth() * scale), std::round(stageHeight() * scale));
    render(image, image.rect());
    return image;
}

void Stage::pointerDown(QPointF position, int clickCount, bool shift) {
    Turn::run([&] {
        _pointer = position;
        _pointerDown = true;
        const DisplayObjectPtr target = targetAt(position);
        _pressed = target;
        // A target that is not a text field gives null and so clears the focus, before the
        // handlers of the press run.
        setFocus(dynamic_cast<TextField*>(target.get()));
        bubble(PRESS, target, {.shift = shift, .clickCount = clickCount});
    });
}

void Stage::pointerMove(QPointF position) {
    Turn::run([&] {
        _pointer = position;
        bubble(MOVE, targetAt(position), {});
    });
}

void Stage::pointerUp(QPointF position) {
    Turn::run([&] {
        _pointer = position;
        _pointerDown = false;
        const DisplayObjectPtr target = targetAt(position);
        // The release goes out first, while a handler can still call cancelTap.
        bubble(RELEASE, target, {});

        // Going from a button's label to its background is still a tap on the button.
        const DisplayObjectPtr pressed = std::exchange(_pressed, {}).lock();
        // The tap goes to the nearest object, from the pressed one upwards, that also holds the
        // release target. A pressed object that has left the stage gives no tap.
        DisplayObject* tapped = pressed && pressed->stage() == this ? pressed.get() : nullptr;
        while (tapped && !tapped->contains(*target))
            tapped = tapped->parent();
        if (tapped)
            bubble(TAP, tapped->shared_from_this(), {});
    });
}

void Stage::pointerLeave() {
    Turn::run([this] { dispatch(POINTER_LEAVE); });
}

void Stage::wheel(QPointF position, double delta) {
    Turn::run([&] {
        _pointer = position;
        bubble(WHEEL, targetAt(position), {.wheelDelta = delta});
    });
}

void Stage::keyDown(const KeyEvent& event) {
    Turn::run([&] {
        if (TextField* field = focus())
            field->_editor->keyDown(event);
        dispatch(KEY_DOWN, event);
    });
}

void Stage::inputText(const QString& committed, const QString& composing) {
    Turn::run([&] {
        if (TextField* field = focus())
            field->_editor->inputText(committed, composing);
    });
}

void Stage::tap(QPointF position) {
    pointerDown(position);
    pointerUp(position);
}

Cursor Stage::cursor() {
    for (const DisplayObject* object = targetAt(_pointer).get(); object; object = object->parent()) {
        if (const Cursor cursor = object->cursorAt(object->globalToLocal(_pointer));
            cursor != Cursor::Inherit)
            return cursor;
    }
    return Cursor::Arrow;
}

TextField* Stage::focus() const {
    // The cast holds because setFocus, which fills `_focus`, takes text fields. A destroyed field
    // reads as null.
    return static_cast<TextField*>(_focus.lock().get());
}

void Stage::setFocus(TextField* field) {
    if (field && (field->mode() == TextField::Mode::Label || field->stage() != this))
        field = nullptr;
    TextField* old = focus();
    if (field == old)
        return;
    // Both fields are kept alive, since focus handlers may remove them.
    Turn::keepAlive(_focus.lock());
    _focus = field ? field->weak_from_this() : std::weak_ptr<DisplayObject>();
    Turn::keepAlive(_focus.lock());

    if (old)
        old->focusChanged();
    // Unless a handler of the old field has moved the focus on.
    if (field && field == focus())
        field->focusChanged();
    dispatch(FOCUS_CHANGED);
}

DisplayObjectPtr Stage::targetAt(QPointF position) {
    DisplayObject* found = QRectF({}, _size).contains(position) ? objectAt(position) : nullptr;
    return (found ? found : this)->shared_from_this();
}

void Stage::bubble(Event<PointerEvent> type, const DisplayObjectPtr& target, PointerEvent event) {
    event.stagePosition = _pointer;
    event.target = target.get();
    event.buttonDown = _pointerDown;

    // The route is fixed first, since handlers rearrange the tree.
    std::vector<DisplayObjectPtr> route;
    // Shared pointers keep the route alive even when a handler removes its objects, which still
    // get the event unless it is stopped.
    for (DisplayObject* object = target.get(); object; object = object->parent())
        route.push_back(object->shared_from_this());
    for (const DisplayObjectPtr& object : route) {
        if (!event.stopped)
            object->dispatch(type, event);
    }
}

} // namespace qm
