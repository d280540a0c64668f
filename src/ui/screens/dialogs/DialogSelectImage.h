#pragma once

#include "control/PictureMeasurement.h"
#include "ui/screens/dialogs/DialogBase.h"

#include <QStringList>

namespace qm {

/// A fixed grid of library pictures to choose one from.
class DialogSelectImage : public ChooserDialog {
public:
    static constexpr double THUMB_WITH_PADDING = Theme::GRID_STEP;
    static constexpr int MAX_THUMBNAILS = 41;

    explicit DialogSelectImage(const QStringList& filenames);

    void alignControls() override;
    /// Whether some of its pictures are still being drawn.
    bool filling() const { return _measuring.pending(); }

private:
    /// What the closed chooser leaves unmeasured ends with it.
    PictureMeasurement _measuring;
    double _gridBottom = 0;
    SpritePtr _barBacking;
};

} // namespace qm
