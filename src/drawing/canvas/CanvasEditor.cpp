/*
 * Works on the elements of a `DrawCanvas` for selection steps, drags, edge scrolling and the
 * placing of new elements. Bus messages drive the selection steps, which start from the canvas's
 * `currentEdit`. Edge scrolling goes by `selectedDI` instead, and leaves its result in public
 * fields for the caller to apply. The point for new elements is also kept, so `centerPoint` is
 * only as fresh as the last call that worked it out.
 */
#include "drawing/canvas/CanvasEditor.h"

#include "bus/OrvelleBus.h"
#include "common/DrawGlobals.h"
#include "drawing/DrawCanvas.h"

namespace qm {
namespace {

constexpr double TOP_TOOL_BAR_HEIGHT = 50;
constexpr double SMALLEST_NEW_SCALE = 0.01;
constexpr double LARGEST_NEW_SCALE = 10;

} // namespace

CanvasEditor::CanvasEditor(DrawCanvas& canvas) : _canvas(canvas) {
    // The handlers hold `this`, so the subscriptions are kept in a member that lives no longer
    // than the editor.
    _messages += OrvelleBus::listen(DrawCanvas::MSG_MOVE_TO_NEXT_ELEMENT, [this] { stepSelection(1); });
    _messages += OrvelleBus::listen(DrawCanvas::MSG_MOVE_TO_PREVIOUS_ELEMENT, [this] { stepSelection(-1); });
}

void CanvasEditor::stepSelection(int step) {
    if (!_canvas.currentEdit)
        return;
    const DrawImagePtr neighbour = _canvas.getDrawImageAtIndex(_canvas.getNewItemIndex() + step);
    // Where there is no neighbour in that direction, the current element is selected again.
    selectElement(neighbour ? *neighbour : *_canvas.currentEdit);
    showPropertiesDialog();
}

bool CanvasEditor::isFirstElement() const {
    // The first test matters: a null `currentEdit` would otherwise equal a null first element.
    return _canvas.currentEdit && _canvas.currentEdit == _canvas.getFirstDI();
}

bool CanvasEditor::isLastElement() const {
    return _canvas.currentEdit &&
           _canvas.currentEdit == _canvas.getDrawImageAtIndex(_canvas.elementCount() - 1);
}

void CanvasEditor::setHandForIndex(const CustomHand& hand) const {
    if (_canvas.currentEdit)
        _canvas.currentEdit->properties()->customHandMD5 = hand.getMD5();
}

void CanvasEditor::stopAllEdits() {
    // Goes first, so `currentEdit` is still set when the position update is dispatched.
    stopAllDrags();
    for (const DrawImagePtr& view : _canvas.elementContainer().views())
        view->setAllowEditing(false);
    _canvas.currentEdit.reset();
}

void CanvasEditor::stopAllDrags() {
    for (const DrawImagePtr& view : _canvas.elementContainer().views())
        view->stopDrag();
    _canvas.dispatch(DrawCanvas::UPDATE_CONTAINER_POS);
}

void CanvasEditor::startRealDrag(const PointerEvent& press) {
    // Recorded before the pinch test, so the button state is right even when no drag may start. On
    // that early return `_realDragMode` keeps its earlier value.
    DrawGlobals::mouseButtonDown = press.buttonDown;
    if (_canvas.zooming())
        return;
    _realDragMode = inDragMode;
    if (downAndMove)
        _canvas.dispatch(DrawCanvas::UPDATE_GUIDES);
    // Only a press whose target is itself an element view marks the canvas as changed; a press on
    // one of its children does not.
    if (_realDragMode && dynamic_cast<DrawImage*>(press.target))
        _canvas.setChanges(true);
}

DrawImage* CanvasEditor::findParentDrawImage(const DisplayObject& object) {
    // The search begins at the parent, so an object that is itself an element view is not its own
    // answer.
    for (Sprite* ancestor = object.parent(); ancestor; ancestor = ancestor->parent()) {
        if (auto* view = dynamic_cast<DrawImage*>(ancestor))
            return view;
    }
    return nullptr;
}

bool CanvasEditor::checkForDI(const DrawImage* view) const {
    return _canvas.getDrawImageIndex(view) >= 0;
}

QPointF CanvasEditor::selectedCentre() const {
    return selectedDI ? selectedDI->position() * _canvas.zoom() : QPointF();
}

QSizeF CanvasEditor::selectedHalfSize() const {
    return selectedDI ? QSizeF(selectedDI->width(), selectedDI->height()) * _canvas.zoom() / 2 : QSizeF(0, 0);
}

void CanvasEditor::moveCanvasLeft() {
    // With the centre at 30, a gap of 50, a half width of 40 and `canvasTopLeft` at 0, the
    // difference is -20 and the distance 60. That takes the left edge from -10 to 50, the gap.
    positionDifferece = selectedCentre().x() - (gap.x() - canvasTopLeft.x());
    distanceToMoveCanvas.setX(-positionDifferece + selectedHalfSize().width());
}

void CanvasEditor::moveCanvasRight() {
    positionDifferece = selectedCentre().x() - (_canvas.width() - canvasTopLeft.x());
    distanceToMoveCanvas.setX(positionDifferece - gap.x() + selectedHalfSize().width());
}

void CanvasEditor::moveCanvasUp() {
    positionDifferece = selectedCentre().y() - (TOP_TOOL_BAR_HEIGHT - canvasTopLeft.y());
    // With the centre at 60, a gap of 20, a half height of 30 and `canvasTopLeft` at 0, the
    // difference is 10 and the distance 40. The top edge goes from 30 to 70, the tool bar's height
    // plus the gap.
    distanceToMoveCanvas.setY(-(positionDifferece - gap.y() - selectedHalfSize().height()));
}

void CanvasEditor::moveCanvasDown() {
    positionDifferece = selectedCentre().y() - (_canvas.height() + TOP_TOOL_BAR_HEIGHT - canvasTopLeft.y());
    distanceToMoveCanvas.setY(positionDifferece - gap.y() + selectedHalfSize().height());
}

QPointF CanvasEditor::getPosForNewElement() {
    const QPointF centre(_canvas.width() / 2, _canvas.height() / 2);
    // Undoes the camera: for a canvas 1000 wide, a camera at x 100 and zoom 2, the middle is (500
    // - 100) / 2 = 200 in the layer.
    _centerPoint = (centre - _canvas.getCurrentCameraPosition()) / _canvas.zoom();
    return _centerPoint;
}

double CanvasEditor::getScaleForNewElement() const {
    // Cancels the zoom and halves the result, so a new element shows at half scale: zoom 2 gives
    // 0.25. Zoom 0.01 would give 50 and is held at 10.
    return std::clamp(1 / _canvas.zoom() / 2, SMALLEST_NEW_SCALE, LARGEST_NEW_SCALE);
}

} // namespace qm
