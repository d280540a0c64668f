#pragma once

#include "drawing/OverFolios.h"

namespace qm {

struct DrawOptions;

/// The paper of a canvas: its colour under everything, and its texture and vignette over the elements.
class CanvasPaper {
public:
    CanvasPaper();

    /// For the canvas to stack among its other layers.
    const SpritePtr background = std::make_shared<Sprite>();
    const std::shared_ptr<OverFolios> overFolios = std::make_shared<OverFolios>();
    const std::shared_ptr<OverFolioHeavy> overFolioHeavy = std::make_shared<OverFolioHeavy>();

    void paint(Rgb colour);
    void apply(const DrawOptions& options);
    /// Stretches the two overlays.
    void resize(QSizeF size);

private:
    QSizeF _size{1, 1};
};

} // namespace qm
