// The operations of `DrawImage` through which an element is edited.

#include "drawing/DrawImage.h"
#include "drawing/view/PictureContent.h"

namespace qm {

void DrawImage::redrawNeeded() {
    // The content gets the first chance to redraw itself; the record's size and place are applied
    // afterwards.
    if (_content)
        _content->redraw();
    reflectSizeAndPos();
}

void DrawImage::changedColour() {
    // The record's colour is applied to the view only when there is no content, or when the
    // content returns false.
    if (!_content || !_content->changeColour())
        reflectColourFromProperties();
}

void DrawImage::changedAlignment() {
    if (_content)
        _content->changeAlignment();
}

void DrawImage::changedFont() {
    if (_content)
        _content->changeFont();
}

void DrawImage::recalcTextTiming() {
    if (_content)
        _content->recalcTiming();
}

void DrawImage::setAllowEditing(bool allow) {
    _allowEditing = allow;
    // A glyph takes no pointer input, itself or through its children, whatever `allow` says.
    setPointerEnabled(!forText());
    setPointerChildren(!forText());
    if (_editor)
        _editor->visualShape().setVisible(allow);
    // Switching off leaves the content and a running reveal alone, which lets
    // `DrawText::showForEditing` switch on and off just to show a glyph whole.
    if (!allow)
        return;
    reflectSizeAndPos();
    showOriginal();
    stopAndRemovePath();
}

void DrawImage::setZoom(double zoom) {
    if (_editor)
        _editor->visualShape().setZoom(zoom);
}

void DrawImage::changedShape() {
    dispatch(SHAPE_CHANGED);
    if (_editor)
        _editor->applyFrame();
}

void DrawImage::setOriginalDrawing(const std::shared_ptr<Bitmap>& bitmap) {
    if (auto* picture = content<PictureContent>())
        picture->setBitmap(bitmap);
}

} // namespace qm
