/*
 * Ties the selection frame to the element's record in both directions. `fitFrame` works out the
 * frame from the content's size and the record's scales, and `applyFrame` divides the frame's size
 * by the content's to get the scales back. The constructor routes frame and record events to the
 * view's handlers.
 */
#include "drawing/view/ElementEditor.h"

#include "drawing/DrawImage.h"

namespace qm {
namespace {

constexpr Rgb FRAME_COLOUR = 0x55B9F3;

} // namespace

ElementEditor::ElementEditor(DrawImage& view, const DisplayObject& content, double smallerNobs)
    : _view(view), _content(content) {
    ElementProperties& record = *view.properties();
    _visualShape = view.add<DrawingVisualShape>(
        FrameStyle{.lineColour = FRAME_COLOUR,
                   .showSides = record.elementType != ElementProperties::TYPE_TEXT,
                   .smallerNobs = smallerNobs});
    _visualShape->hide();
    _subscriptions +=
        _visualShape->on(DrawingVisualShape::EVENT_SIZE_CHANGED, &view, &DrawImage::changedShape);
    _subscriptions += _visualShape->on(DrawingVisualShape::EVENT_SIZE_CHANGED_FINISHED, &view,
                                       &DrawImage::finishedChangingShape);
    _subscriptions += record.on(ElementProperties::CHANGE_FONT, &view, &DrawImage::changedFont);
    _subscriptions += record.on(ElementProperties::CALC_TEXT_TIMING, &view, &DrawImage::recalcTextTiming);
}

void ElementEditor::fitFrame() {
    const ElementProperties& record = *_view.properties();
    // The content is measured rather than the view, because the view also holds the frame itself.
    const QSizeF size = _content.bounds().size();
    _visualShape->rotationPoint = record.rotationPoint;
    // A scale may be negative, but the frame gets a positive size: a width of 200 at a scale of
    // -0.5 gives 100.
    _visualShape->showShape(std::abs(size.width() * record.scales.x()),
                            std::abs(size.height() * record.scales.y()), record.rotation);
}

void ElementEditor::applyFrame() {
    ElementProperties& record = *_view.properties();
    // The rotation is taken over even when the content is empty and the scales stay as they were.
    record.rotation = _visualShape->newRotation();
    // An element that shows nothing has no size from which to work out a scale.
    if (const QSizeF size = _content.bounds().size(); !size.isEmpty())
        record.scales = {_visualShape->newWidth() / size.width(), _visualShape->newHeight() / size.height()};
    // Called after the rotation and scales are written, so the view is updated with the new values
    // in the record.
    _view.reflectSizeAndPos();
    record.changes = true;
}

} // namespace qm
