/*
 * Offers library pictures as a grid of thumbnails with a cancel bar. The constructor builds the
 * grid and gives each thumbnail its message; alignControls decides at each layout whether the bar
 * keeps its backing. The two share _gridBottom, the lower edge of the grid.
 */
#include "ui/screens/dialogs/DialogSelectImage.h"

#include "common/ui/utilities/ImageFunctions.h"
#include "control/QMImageLibrary.h"
#include "control/WorkflowManager.h"
#include "ui/controls/ShowSVGThumbControl.h"
#include "ui/symbols/SampleSymbols.h"

namespace qm {

DialogSelectImage::DialogSelectImage(const QStringList& filenames) {
    constexpr QPointF FIRST_THUMBNAIL(5, 50);
    // Of 50 names the first 41 are offered; a shorter list is taken whole.
    const QStringList offered = filenames.mid(0, MAX_THUMBNAILS);
    _gridBottom = FIRST_THUMBNAIL.y() + gridHeight(offered.size());
    // Without pictures there is no sheet or title, but the cancel bar still comes.
    if (!offered.isEmpty()) {
        addLabel(*add<AssetChooserSheet>(_gridBottom), "Choose a picture", Theme::CAPTION.centred(),
                 {0, 0, Theme::PAGE_WIDTH, FIRST_THUMBNAIL.y()});
    }

    const auto grid = ImageFunctions::createSpriteBox(10, 10, Theme::PAPER, 0.1);
    addChild(grid);
    for (int index = 0; index < offered.size(); ++index) {
        // Each thumbnail is given _measuring, which filling() asks for what is still pending.
        const auto thumbnail =
            grid->add<ShowSVGThumbControl>(QMImageLibrary::getSVGImageData(offered[index]), _measuring);
        thumbnail->setPosition(FIRST_THUMBNAIL + cellPosition(index));
        closeOnPress(*thumbnail, {WorkflowManager::MSG_IMAGE_SELECTED, thumbnail->imageData->filename});
    }
    _barBacking = addCancelBar(WorkflowManager::MSG_NO_IMAGE_SELECTED);
}

void DialogSelectImage::alignControls() {
    ChooserDialog::alignControls();
    // The grid cannot scroll out from under the bar, so where they meet only the button stays.
    _barBacking->setVisible(_gridBottom <= hei - THUMB_WITH_PADDING);
}

} // namespace qm
