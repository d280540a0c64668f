#include "ui/screens/dialogs/DialogSelectImage.h"

#include "common/ui/utilities/ImageFunctions.h"
#include "control/QMImageLibrary.h"
#include "control/WorkflowManager.h"
#include "ui/controls/ShowSVGThumbControl.h"
#include "ui/symbols/SampleSymbols.h"

namespace qm {

DialogSelectImage::DialogSelectImage(const QStringList& filenames) {
    constexpr QPointF FIRST_THUMBNAIL(5, 50);
    const QStringList offered = filenames.mid(0, MAX_THUMBNAILS);
    if (!offered.isEmpty())
        add<AssetChooserSheet>(FIRST_THUMBNAIL.y() + gridHeight(offered.size()));

    const auto grid = ImageFunctions::createSpriteBox(10, 10, Theme::PAPER, 0.1);
    addChild(grid);
    for (int index = 0; index < offered.size(); ++index) {
        const auto thumbnail =
            grid->add<ShowSVGThumbControl>(QMImageLibrary::getSVGImageData(offered[index]));
        thumbnail->setPosition(FIRST_THUMBNAIL + cellPosition(index));
        closeOnPress(*thumbnail, {WorkflowManager::MSG_IMAGE_SELECTED, thumbnail->imageData->filename});
    }
    addCancelBar(WorkflowManager::MSG_NO_IMAGE_SELECTED);
}

} // namespace qm
