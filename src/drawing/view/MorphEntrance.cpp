/*
 * Joins a view to the morph that turns another drawing into it. The view's draw time, frame rate
 * and slow mode are handed over at the start, and the morph's end becomes the view's drawn report.
 */
#include "drawing/view/MorphEntrance.h"

#include "drawing/DrawCanvas.h"

namespace qm {

std::unique_ptr<MorphEntrance> MorphEntrance::create(DrawImage& view) {
    const auto canvas = view.canvas();
    if (!canvas)
        return nullptr;
    // The ID is looked up on the canvas first; the weak reference is the fallback and may also
    // give null.
    DrawImagePtr source = canvas->getDrawImageByID(view.properties()->morphFromID);
    if (!source)
        source = view.properties()->morphFromDI.lock();
    return std::make_unique<MorphEntrance>(view,
                                           std::make_shared<MorphElement>(source, shareOf(&view), canvas));
}

MorphEntrance::MorphEntrance(DrawImage& view, std::shared_ptr<MorphElement> morph)
    : ElementEntrance(view), _morphElement(std::move(morph)),
      _onDone(_morphElement->on(MorphElement::ALL_DONE, [this] { reportDrawn(); })) {}

void MorphEntrance::start() {
    _morphElement->morph({.targetTime = view().properties()->playTimes().draw,
                          .frameRate = frameRate(),
                          .slowMode = view().slowMode});
}

} // namespace qm
