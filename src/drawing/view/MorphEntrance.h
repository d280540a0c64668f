#pragma once

#include "drawing/MorphElement.h"
#include "drawing/view/ElementEntrance.h"

namespace qm {

/// The morph style of an element view. The view gives a morph element the normal style when it draws it,
/// so only a caller that asks the view for this entrance can start it.
class MorphEntrance : public ElementEntrance {
public:
    /// Null for a view that is not on a canvas.
    static std::unique_ptr<MorphEntrance> create(DrawImage& view);
    MorphEntrance(DrawImage& view, std::shared_ptr<MorphElement> morph);

    void start() override;
    void tick(double frameRate) override { _morphElement->tick(frameRate); }
    void cancel() override { _morphElement->cancel(); }

private:
    std::shared_ptr<MorphElement> _morphElement;
    Subscription _onDone;
};

} // namespace qm
