#pragma once

#include "drawing/DrawingVisualShape.h"

namespace qm {

class DrawImage;

/// What an element view has for being edited, and a glyph view has not: the selection frame, whose changes it
/// writes into the record, and an ear for the record's own changes.
class ElementEditor {
public:
    /// Adds the hidden frame to the view. `content` is what the view scales.
    ElementEditor(DrawImage& view, const DisplayObject& content, double smallerNobs);
    ElementEditor(const ElementEditor&) = delete;
    ElementEditor& operator=(const ElementEditor&) = delete;

    DrawingVisualShape& visualShape() const { return *_visualShape; }

    /// Lays the frame round the content, as the record places it.
    void fitFrame();
    /// Gives the element the size and the rotation of the frame.
    void applyFrame();

private:
    DrawImage& _view;
    const DisplayObject& _content;
    std::shared_ptr<DrawingVisualShape> _visualShape;
    Subscriptions _subscriptions;
};

} // namespace qm
