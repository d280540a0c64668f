#pragma once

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

private:
    double _gridBottom = 0;
    SpritePtr _barBacking;
};

} // namespace qm
