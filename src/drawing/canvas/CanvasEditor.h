#pragma once

#include "drawing/DrawImage.h"

namespace qm {

/// The editing side of a canvas: selection, drags, and where new elements go. The app has no page for
/// editing, so nothing attaches the drags to an input, and the selection hooks do nothing.
class CanvasEditor {
public:
    explicit CanvasEditor(DrawCanvas& canvas);
    CanvasEditor(const CanvasEditor&) = delete;
    CanvasEditor& operator=(const CanvasEditor&) = delete;

    // Selection hooks.

    void selectElement(DrawImage& /*view*/) {}
    void onElementSelect(const PointerEvent& /*press*/) {}
    void mouseDownFilter(const PointerEvent& /*press*/) {}
    void showPropertiesDialog() {}
    void checkMoving() {}
    void adjustCanvas(double /*x*/, double /*y*/) {}
    void endDragContainer() {}
    void refocusContainer() {}
    void selectAll() {}
    QRectF getSelectedArea() const { return {}; }
    bool checkForSelectedElementsOutsideCanvas() const { return false; }
    DrawImagePtr getSomethingSelected() const { return nullptr; }
    /// While true, moving an element would not count as a change.
    bool elementSelectedNotDragged() const { return false; }

    // The element being edited, the canvas's `currentEdit`. Without one these answer false or do nothing.

    bool isFirstElement() const;
    bool isLastElement() const;
    void setHandForIndex(const CustomHand& hand) const;

    // Drags.

    /// Also takes every element out of editing.
    void stopAllEdits();
    void stopAllDrags();
    /// For a press. Only in `inDragMode` does a drag start, and never during a pinch.
    void startRealDrag(const PointerEvent& press);
    bool realDragMode() const { return _realDragMode; }
    void timelineDraggingEnabled(bool enabled) { timelineDragEnabled = enabled; }

    /// The nearest element view above the object, or null.
    static DrawImage* findParentDrawImage(const DisplayObject& object);
    bool checkForDI(const DrawImage* view) const;

    bool inDragMode = false;
    bool downAndMove = false;
    bool timelineDragEnabled = false;

    // Scrolling when `selectedDI` is dragged over an edge. Each works out one axis of `distanceToMoveCanvas`.

    void moveCanvasLeft();
    void moveCanvasRight();
    void moveCanvasUp();
    void moveCanvasDown();

    DrawImagePtr selectedDI;
    QPointF canvasTopLeft;
    QPointF gap;
    double positionDifferece = 0;
    QPointF distanceToMoveCanvas;

    // New elements.

    /// The point of the element layer at the centre of the visible area.
    QPointF getPosForNewElement();
    /// The same, as last worked out.
    QPointF centerPoint() const { return _centerPoint; }
    void updateCenterPoint() { getPosForNewElement(); }
    double getScaleForNewElement() const;

private:
    void stepSelection(int step);
    /// The selected element's centre, and half its size, at the canvas's zoom.
    QPointF selectedCentre() const;
    QSizeF selectedHalfSize() const;

    DrawCanvas& _canvas;
    bool _realDragMode = false;
    QPointF _centerPoint;
    Subscriptions _messages;
};

} // namespace qm
